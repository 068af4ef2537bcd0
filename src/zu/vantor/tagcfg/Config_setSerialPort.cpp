#include "zu/vantor/tagcfg/Config.h"
#include "zu/vantor/tagcfg/SerialPortAttributes.h"
#include "zu/vantor/tagcfg/Transaction.h"

namespace zu::vantor::tagcfg {

void Config::setSerialPort(const hox::WString& projectName, std::uint32_t portNumber, const VarData& attributes) {
    Transaction transaction(session_);
    rqs::Project project = root_.getProject(projectName);
    auto ports = project.getSerialPorts();
    if (const auto port = std::ranges::find(ports, portNumber, &rqs::SerialPort::getPort); port != ports.end()) {
        port->setSettings(ParseSerialPortAttributes(attributes, port->getSettings()));
    } else {
        const SerialPortSettings settings = ParseSerialPortAttributes(attributes, SerialPortDefaults());
        auto& added = ports.emplace_back(rqs::SerialPort::create(session_));
        added.setPort(portNumber);
        added.setProject(projectName);
        added.setSettings(settings);
        project.setSerialPorts(ports);
    }
    transaction.commit();
}

} // namespace zu::vantor::tagcfg
