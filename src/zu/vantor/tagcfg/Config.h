#pragma once

#include "zu/vantor/IGetInterface.h"
#include "zu/vantor/config/rqs/Configuration.h"
#include "zu/vantor/config/rqs/Vantor.h"
#include "zu/vantor/tagcfg/IConfig.h"

namespace zu::vantor::tagcfg {

namespace rqs = config::rqs;

/// The configuration database of this machine, through a store session of the object's own.
///
/// Nothing but the session and its root is kept from one operation to the next. Any thread may call or release the
/// object. It has no lock: it is the store that keeps transactions apart.
class Config : public hox::RefCountedImplementation<IConfig2>, public IGetInterface {
public:
    /// Raises as `rqs::Configuration` does when the store cannot be opened or has no root.
    static hox::RefPtr<IConfig2> create();

    hox::Interface* getInterface(std::uint32_t id) noexcept override;

    void browseNode(const hox::OrlixURL& path, hox::Vector<hox::OrlixURL>& names,
                    hox::Vector<NodeKind>& kinds) override;
    void EnumerateNodes(const hox::OrlixURL& path, hox::Vector<hox::OrlixURL>& paths) override;
    void moveNode(const hox::OrlixURL& path, const hox::OrlixURL& newPath) override;
    void deleteNode(const hox::OrlixURL& path) override;
    void newFolder(const hox::WString& name, const hox::OrlixURL& parentPath) override;
    void newSecurity(const hox::OrlixURL& path, const hox::WString& principalName, bool isGroup, bool right1,
                     bool right2, bool right8) override;
    void setHostAccess(const hox::WString& processName, const hox::WString& hostName, bool allow) override;
    security::ACL getACL(const hox::OrlixURL& path) override;
    void setACL(const hox::OrlixURL& path, const security::ACL& acl) override;
    void setACLs(const hox::OrlixURL& parentPath, const hox::Vector<hox::WString>& names,
                 const hox::Vector<security::ACL>& acls) override;
    void setClientUser(const hox::WString& projectName, const hox::RefPtr<security::ICredentials>& user) override;
    void setAlarmUser(const hox::WString& projectName, const hox::RefPtr<security::ICredentials>& user) override;
    hox::RefPtr<security::ICredentials> getClientUser(const hox::WString& projectName,
                                                      const SecurityClient& client) override;
    hox::RefPtr<security::ICredentials> getAlarmUser(const hox::WString& projectName,
                                                     const SecurityClient& client) override;
    void newProject(const hox::WString& name, bool active, const StringTriple& strings) override;
    void deleteProject(const hox::WString& name) override;
    void setProject(const hox::WString& name) override;
    hox::WString getActiveProject() override;
    void moveProject(const hox::WString& name, const hox::WString& newName) override;
    void newProcess(const hox::WString& name, bool running, bool flagA, const StringTriple& databaseA, bool flagB,
                    const StringTriple& databaseB, const hox::AbsTime& time, std::uint32_t number,
                    bool overwrite) override;
    bool processExists(const hox::WString& name) override;
    void getProcessList(hox::Vector<hox::WString>& names) override;
    void setProcessRunning(const hox::WString& name, bool running) override;
    bool getProcessRunning(const hox::WString& name) override;
    void setProcessFlagA(const hox::WString& name, bool flag) override;
    bool getProcessFlagA(const hox::WString& name) override;
    void setProcessFlagB(const hox::WString& name, bool flag) override;
    bool getProcessFlagB(const hox::WString& name) override;
    void setProcessDatabases(const hox::WString& name, const StringTriple& database) override;
    StringTriple getProcessDatabaseA(const hox::WString& name) override;
    hox::MorvastURL getProcessDatabaseAURL(const hox::WString& name) override;
    hox::AbsTime getProcessTime(const hox::WString& name) override;
    StringTriple getProcessDatabaseB(const hox::WString& name) override;
    hox::MorvastURL getProcessDatabaseBURL(const hox::WString& name) override;
    void setProcessNumber(const hox::WString& name, std::uint32_t number) override;
    std::uint32_t getProcessNumber(const hox::WString& name) override;
    void setProjectProcesses(const hox::WString& projectName, const hox::Vector<hox::WString>& processNames) override;
    void getTagURLs(const hox::WString& processName, hox::Vector<hox::OrlixURL>& paths) override;
    void newMonad(const hox::WString& className, const hox::WString& name, const hox::OrlixURL& parentPath,
                  const VarData& attributes, bool overwrite) override;
    void modifyMonad(const hox::OrlixURL& path, const VarData& attributes, bool replace) override;
    void mergeMonads(const hox::Vector<hox::WString>& classNames, const hox::Vector<hox::WString>& names,
                     const hox::OrlixURL& parentPath, const hox::Vector<VarData>& attributeSets,
                     const hox::Vector<security::ACL>& acls) override;
    VarData getMonadAttributes(const hox::OrlixURL& path) override;
    hox::WString getMonadClass(const hox::OrlixURL& path) override;
    void setClassConfiguration(const hox::WString& projectName, const hox::WString& className,
                               const VarData& value) override;
    hox::Vector<hox::WString> getClassNames() override;
    void getIOServerURLs(const hox::WString& processName, hox::Vector<hox::OrlixURL>& paths) override;
    void newConnection(const hox::OrlixURL& source, const hox::OrlixURL& sink) override;
    void deleteConnection(const hox::OrlixURL& source, const hox::OrlixURL& sink) override;
    void setSerialPort(const hox::WString& projectName, std::uint32_t portNumber, const VarData& attributes) override;
    void newProcess2(const hox::WString& name, bool running, bool flagA, const StringTriple& databaseA, bool flagB,
                     const StringTriple& databaseB, const hox::AbsTime& time, std::uint32_t number,
                     const VarData& attributes, bool overwrite) override;
    void newReservedProcess(const hox::WString& name, bool running, bool flagA, const StringTriple& databaseA,
                            bool flagB, const StringTriple& databaseB, const hox::AbsTime& time, std::uint32_t number,
                            const VarData& attributes, bool overwrite) override;

protected:
    /// An empty name is this machine.
    explicit Config(const hox::WString& machineName);

    /// The root whose classes say where the class libraries are.
    virtual const rqs::Vantor& getMonadClassRoot() const noexcept { return root_; }

private:
    rqs::Configuration session_;
    rqs::Vantor root_;
};

} // namespace zu::vantor::tagcfg
