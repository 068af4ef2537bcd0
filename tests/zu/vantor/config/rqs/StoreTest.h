#pragma once

#include "tests/support/Expect.h"
#include "tests/support/InstalledStandIns.h"
#include "zu/vantor/config/rqs/RQSException.h"
#include "zu/vantor/config/rqs/SharedLock.h"
#include "zu/vantor/config/rqs/Vantor.h"

namespace zu::vantor::config::rqs {

using standins::store::Call;
using standins::store::control;
using standins::store::Database;
using test::codeOf;

/// An installed store, to which everything must have been given back when the test ends.
class StoreTest : public testing::Test {
protected:
    ~StoreTest() override { EXPECT_EQ(control().live, 0); }

    test::InstalledStandIns installed;
};

/// A session of its own with the transaction lock taken.
struct Transaction {
    /// A new process in the root's list.
    Process addProcess(const hox::WString& name) {
        Process process = Process::create(configuration);
        process.setName(name);
        auto processes = root.getProcesses();
        processes.push_back(process);
        root.setProcesses(processes);
        return process;
    }

    /// A new child of `parent`.
    template <class T>
    T add(Node parent, const hox::WString& name) {
        T child = T::create(configuration);
        child.setName(name);
        parent.addChild(child);
        return child;
    }

    Configuration configuration;
    SharedLock lock{configuration, 0};
    Vantor root{configuration.getVantor()};
};

} // namespace zu::vantor::config::rqs
