// The exports that write and read a variable's configuration as pages of text fields.

#include "zu/hox/qd/HostArray.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/attributes/ConvertAttributes.h"
#include "zu/vantor/qd/attributes/Pages.h"
#include "zu/vantor/qd/attributes/ReadAttributes.h"
#include "zu/vantor/qd/config/OpenConfig.h"
#include "zu_vantor_qd_cpp.h"

using namespace zu;
using namespace zu::vantor::qd;
using hox::OrlixURL;
using hox::Vector;
using hox::exception::InvalidArgument2;

namespace {

// Converts all variables first and sends them in a single mergeMonads call, so an exception during
// any conversion leaves before one of them has been written.
void writeVariables(const OrlixURL& parent, const Vector<AttributeList>& variables,
                    const Vector<Vector<hox::String>>& pageTitles, const Vector<QdVariant*>& dataTypes,
                    ErrorCluster* error) {
    const std::uint32_t count = variables.size();
    // The three lists are parallel and read by the same index. Longer ones are accepted and their
    // surplus is ignored: 3 variables with 4 page lists pass, 3 variables with 2 data types do
    // not.
    if (pageTitles.size() < count || dataTypes.size() < count) {
        raise(InvalidArgument2("every variable needs its pages and a data type"));
    }
    // Comes before parent[0] is read as the machine's name.
    requireVariableParent(parent);
    const ConfigPtr config = openMachine(parent[0].name());

    Vector<hox::WString> classNames, names;
    Vector<VarData> sets;
    Vector<security::ACL> acls;
    OrlixURL::ResolutionCache cache;
    for (std::uint32_t index = 0; index < count; ++index) {
        // Each pass adds exactly one entry to each of the four vectors, so that one index means
        // the same variable in all of them when they are merged.
        classNames.emplace_back(vantor::tagcfg::tagClassName);
        names.emplace_back(variables[index].find(pages::variableName));
        // All passes share the one cache declared before the loop.
        auto [set, acl] =
            ConvertAttributes(parent, variables[index], pageTitles[index], dataTypes[index], error, cache);
        sets.push_back(std::move(set));
        acls.push_back(std::move(acl));
    }
    // The configuration was opened for the machine, so the parent's path is given without it.
    config->mergeMonads(classNames, names, withoutMachine(parent), sets, acls);
}

// Expects a url whose first segment is the machine. zu_vantor_qd_ReadVariableConfig2 makes sure of
// that with namesMonad.
void readVariable(const OrlixURL& url, AttributePairArrayHandle attributes, LStrArrayHandle pageTitles,
                  QdVariant* dataType) {
    // A handle made here would never reach the caller.
    if (!attributes || !pageTitles || !dataType) raise(InvalidArgument2("the outputs must exist"));
    const ConfigPtr config = openMachine(url[0].name());
    const OrlixURL path = withoutMachine(url);

    const StoredAttributes set(config->getMonadAttributes(path));
    copyDataType(set.get(vantor::AttributeId::Prototype), dataType);
    // The access list is passed as a function and is fetched only if ReadAttributes calls it.
    const VariablePages variable = ReadAttributes(url, set, [&] { return config->getACL(path); });
    hox::qd::setLStrArray(variable.titles, &pageTitles);
    variable.attributes.copyTo(&attributes);
}

} // namespace

extern "C" void zu_vantor_qd_WriteMultipleVariableConfig(const OrlixURL& parent, const Vector<AttributeList>& variables,
                                                         const Vector<Vector<hox::String>>& pages,
                                                         const Vector<QdVariant*>& dataTypes,
                                                         ErrorCluster* error) noexcept {
    configurationCluster(error, "zu_vantor_qd_writeMultipleVariableConfig",
                         [&] { writeVariables(parent, variables, pages, dataTypes, error); });
}

// The form for a single variable: it wraps each argument in a list of one, which meets the size
// check in writeVariables.
extern "C" void zu_vantor_qd_WriteVariableConfigG(const char* parentUrl, AttributePairArrayHandle attributes,
                                                  LStrArrayHandle pages, QdVariant* dataType,
                                                  ErrorCluster* error) noexcept {
    failureToCluster(error, "zu_vantor_qd_WriteVariableConfigG", [&] {
        const OrlixURL parent = parsePath(parentUrl);
        Vector<AttributeList> variables;
        variables.emplace_back(attributes);
        Vector<Vector<hox::String>> pageTitles;
        // emplace_back returns the new inner vector, which is filled in place.
        hox::qd::getLStrArray(pages, pageTitles.emplace_back());
        // This call reports its own failures to the same cluster. The enclosing failureToCluster
        // covers the parsing and copying before it.
        zu_vantor_qd_WriteMultipleVariableConfig(parent, variables, pageTitles, {dataType}, error);
    });
}

extern "C" std::int32_t zu_vantor_qd_ReadVariableConfig2(const char* url, AttributePairArrayHandle attributes,
                                                         LStrArrayHandle pages, QdVariant* dataType) noexcept {
    return resultCode([&] {
        const OrlixURL variable = parsePath(url);
        // Answered with a code before any configuration is opened.
        if (!namesMonad(variable)) return notAMonadPath;
        readVariable(variable, attributes, pages, dataType);
        return 0;
    });
}
