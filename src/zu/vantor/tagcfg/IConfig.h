#pragma once

#include "orlix/bxstatic/VarData.h"
#include "security/ACL.h"
#include "security/ILibraryA.h"
#include "zu/hox/AbsTime.h"
#include "zu/hox/LoadSharedLibrary.h"
#include "zu/hox/MorvastURL.h"
#include "zu/hox/OrlixURL.h"
#include "zu/hox/RefCounted.h"
#include "zu/hox/RefPtr.h"
#include "zu/vantor/config/rqs/StringTriple.h"

#include <cstdint>

namespace zu::vantor::tagcfg {

using config::rqs::StringTriple;
using SecurityClient = hox::LibraryInterface<security::domain::client::thinauth::ILibraryA>;

enum class NodeKind : std::uint32_t { Process = 0, Folder = 1, Monad = 2 };

/// The monad class of variables. A monad of any other class is an I/O server.
inline constexpr const wchar_t* tagClassName = L"Tag";

/// One machine's configuration database. Other modules call it by position, so the order of the slots is binding.
///
/// Each operation is one transaction: it waits up to 10 s for the store's lock (`Timeout`), and commits all of its work
/// or, when it throws, none. A failure of the store is an `RQSException`; a node, process or project that is not there
/// is a `NonexistentException2`. Names are compared ignoring case. Where a damaged store lists a node below itself, a
/// listing raises an `RQSException`; a child that is to make room for another, but is no folder, monad or bare node,
/// raises `TypeError`.
///
/// The first segment of a path names a process and each further one a child. A path that is said to be machine-relative
/// must be of that kind and have a segment (`InvalidArgument2`); of other paths the kind does not count.
class IConfig : public hox::RefCountedInterface<IConfig> {
public:
    static constexpr std::uint32_t interfaceId = 1200;

    // Slots 2 to 8: nodes.

    /// Replaces the outputs with the children, each a relative path of one segment, and their kinds. A path without
    /// segments lists the processes. A child of no `NodeKind` is passed over.
    virtual void browseNode(const hox::OrlixURL& path, hox::Vector<hox::OrlixURL>& names,
                            hox::Vector<NodeKind>& kinds) = 0;
    /// Appends the paths of the folders and monads below a machine-relative path: a folder before its contents, and
    /// siblings from the last to the first.
    virtual void EnumerateNodes(const hox::OrlixURL& path, hox::Vector<hox::OrlixURL>& paths) = 0;
    /// Renames a node, gives it another parent, or both. Raises `DuplicateException2` when the new path is taken, even
    /// by the node itself, and `InvalidOperation2` for a move to or from the top, or to below the node.
    virtual void moveNode(const hox::OrlixURL& path, const hox::OrlixURL& newPath) = 0;
    /// Deletes the node at a machine-relative path and all below it.
    virtual void deleteNode(const hox::OrlixURL& path) = 0;
    /// Under the process or folder at a machine-relative path. A folder of that name raises `DuplicateException2`; any
    /// other child of that name is DELETED.
    virtual void newFolder(const hox::WString& name, const hox::OrlixURL& parentPath) = 0;
    /// Gives a user or group of this machine the rights 0x1, 0x2 and 0x8 as chosen on the node at a machine-relative
    /// path, in place of those it had.
    virtual void newSecurity(const hox::OrlixURL& path, const hox::WString& principalName, bool isGroup, bool right1,
                             bool right2, bool right8) = 0;
    /// Allows or denies a host everything.
    virtual void setHostAccess(const hox::WString& processName, const hox::WString& hostName, bool allow) = 0;

    // Slots 9 to 11: access-control lists.

    /// The path is machine-relative, or a network path less its host.
    virtual security::ACL getACL(const hox::OrlixURL& path) = 0;
    /// Commits only when the list is a different one.
    virtual void setACL(const hox::OrlixURL& path, const security::ACL& acl) = 0;
    /// Gives each named child the list with the same index. Too few lists raise `InvalidArgument`.
    virtual void setACLs(const hox::OrlixURL& parentPath, const hox::Vector<hox::WString>& names,
                         const hox::Vector<security::ACL>& acls) = 0;

    // Slots 12 to 20: projects.

    /// Null credentials, and a library without its interface, raise `InvalidArgument`.
    virtual void setClientUser(const hox::WString& projectName, const hox::RefPtr<security::ICredentials>& user) = 0;
    virtual void setAlarmUser(const hox::WString& projectName, const hox::RefPtr<security::ICredentials>& user) = 0;
    /// The result is an object of `client`, which must stay loaded while it lives.
    virtual hox::RefPtr<security::ICredentials> getClientUser(const hox::WString& projectName,
                                                              const SecurityClient& client) = 0;
    virtual hox::RefPtr<security::ICredentials> getAlarmUser(const hox::WString& projectName,
                                                             const SecurityClient& client) = 0;
    /// Of a project that exists, sets the flag and the strings. Other projects stay active.
    virtual void newProject(const hox::WString& name, bool active, const StringTriple& strings) = 0;
    /// Leaves the project's processes in place.
    virtual void deleteProject(const hox::WString& name) = 0;
    /// Makes a project active in place of the last one that is.
    virtual void setProject(const hox::WString& name) = 0;
    /// The name of the first active project.
    virtual hox::WString getActiveProject() = 0;
    /// Raises `DuplicateException2` when the new name is taken, even by the project itself.
    virtual void moveProject(const hox::WString& name, const hox::WString& newName) = 0;

    // Slots 21 to 39: processes.

    /// As `IConfig2::newProcess2`, with the null value for attributes.
    virtual void newProcess(const hox::WString& name, bool running, bool flagA, const StringTriple& databaseA,
                            bool flagB, const StringTriple& databaseB, const hox::AbsTime& time, std::uint32_t number,
                            bool overwrite) = 0;
    virtual bool processExists(const hox::WString& name) = 0;
    /// Replaces the output.
    virtual void getProcessList(hox::Vector<hox::WString>& names) = 0;
    virtual void setProcessRunning(const hox::WString& name, bool running) = 0;
    virtual bool getProcessRunning(const hox::WString& name) = 0;
    virtual void setProcessFlagA(const hox::WString& name, bool flag) = 0;
    virtual bool getProcessFlagA(const hox::WString& name) = 0;
    virtual void setProcessFlagB(const hox::WString& name, bool flag) = 0;
    virtual bool getProcessFlagB(const hox::WString& name) = 0;
    /// Sets both references to a historical database.
    virtual void setProcessDatabases(const hox::WString& name, const StringTriple& database) = 0;
    virtual StringTriple getProcessDatabaseA(const hox::WString& name) = 0;
    /// The first string is the machine and the second the database. Without a machine the URL is empty.
    virtual hox::MorvastURL getProcessDatabaseAURL(const hox::WString& name) = 0;
    virtual hox::AbsTime getProcessTime(const hox::WString& name) = 0;
    virtual StringTriple getProcessDatabaseB(const hox::WString& name) = 0;
    virtual hox::MorvastURL getProcessDatabaseBURL(const hox::WString& name) = 0;
    virtual void setProcessNumber(const hox::WString& name, std::uint32_t number) = 0;
    virtual std::uint32_t getProcessNumber(const hox::WString& name) = 0;
    /// Replaces the processes that a project refers to.
    virtual void setProjectProcesses(const hox::WString& projectName,
                                     const hox::Vector<hox::WString>& processNames) = 0;
    /// Replaces the output with the paths of a process's variables, depth first.
    virtual void getTagURLs(const hox::WString& processName, hox::Vector<hox::OrlixURL>& paths) = 0;

    // Slots 40 to 47: monads. The library of a monad's class judges the attributes. Of its refusal (1077), or of any
    // other failure of the foundation's family while it is being asked, only the code comes out. A library that does
    // not serve the class raises `ClassNotFound2`.

    /// Under the process or folder at a machine-relative path. With `overwrite`, a monad of that name gets the class
    /// and attributes and keeps the rest; otherwise a child of that name raises `DuplicateException`.
    virtual void newMonad(const hox::WString& className, const hox::WString& name, const hox::OrlixURL& parentPath,
                          const VarData& attributes, bool overwrite) = 0;
    /// Replaces the attributes, or else merges the given ones into them, dictionary by dictionary. A monad without
    /// attributes takes the given ones; merging into any other set that is no dictionary raises `InvalidOperation2`.
    virtual void modifyMonad(const hox::OrlixURL& path, const VarData& attributes, bool replace) = 0;
    /// Creates or updates one monad for each attribute set, and writes only what differs. A child of the name that is
    /// no monad of the class is DELETED. With no `acls` at all, lists are left alone; otherwise a vector that is
    /// shorter than `attributeSets` raises `InvalidArgument`. An empty name raises `InvalidArgument2`.
    virtual void mergeMonads(const hox::Vector<hox::WString>& classNames, const hox::Vector<hox::WString>& names,
                             const hox::OrlixURL& parentPath, const hox::Vector<VarData>& attributeSets,
                             const hox::Vector<security::ACL>& acls) = 0;
    virtual VarData getMonadAttributes(const hox::OrlixURL& path) = 0;
    virtual hox::WString getMonadClass(const hox::OrlixURL& path) = 0;
    virtual void setClassConfiguration(const hox::WString& projectName, const hox::WString& className,
                                       const VarData& value) = 0;
    /// The classes that are registered in this database.
    virtual hox::Vector<hox::WString> getClassNames() = 0;
    /// As `getTagURLs`, for all other monads.
    virtual void getIOServerURLs(const hox::WString& processName, hox::Vector<hox::OrlixURL>& paths) = 0;

    // Slots 48 to 50: connections and serial ports.

    /// Both paths are machine-relative. The sink is a monad or a member of one (`NotFound2`). Equal connections repeat.
    virtual void newConnection(const hox::OrlixURL& source, const hox::OrlixURL& sink) = 0;
    /// Deletes the first such connection, or raises `NotFound2`.
    virtual void deleteConnection(const hox::OrlixURL& source, const hox::OrlixURL& sink) = 0;
    /// Applies a dictionary, keyed by the names of the settings, to a port's settings or to the defaults of a new port.
    virtual void setSerialPort(const hox::WString& projectName, std::uint32_t portNumber,
                               const VarData& attributes) = 0;

protected:
    ~IConfig() = default;
};

/// Adds slots 51 and 52. Its objects answer `IGetInterface` for both identifiers.
class IConfig2 : public IConfig, public hox::Interface {
public:
    static constexpr std::uint32_t interfaceId = 1210;

    /// As `newReservedProcess`, but a reserved name raises `ReservedProcessException`.
    virtual void newProcess2(const hox::WString& name, bool running, bool flagA, const StringTriple& databaseA,
                             bool flagB, const StringTriple& databaseB, const hox::AbsTime& time, std::uint32_t number,
                             const VarData& attributes, bool overwrite) = 0;
    /// Creates a process. One that exists raises `DuplicateException`, or with `overwrite` gets the settings and keeps
    /// its nodes. A name that is empty or holds a slash of either kind raises `InvalidArgument2`.
    virtual void newReservedProcess(const hox::WString& name, bool running, bool flagA, const StringTriple& databaseA,
                                    bool flagB, const StringTriple& databaseB, const hox::AbsTime& time,
                                    std::uint32_t number, const VarData& attributes, bool overwrite) = 0;

protected:
    // It is virtual, and takes slots where it is declared: keep it last.
    ~IConfig2() override = default;
};

} // namespace zu::vantor::tagcfg
