#pragma once

#include "zu/variable/URL.h"

namespace zu::variable {

/// "zu.var.qmb": a variable that the networking stack publishes. It has no port and no relative path, and its host is
/// one that the stack's path can name as a machine.
class QMB_URL : public URL {
public:
    static constexpr const wchar_t* scheme = L"zu.var.qmb";

    Pointer clone() const override { return cloneAs<QMB_URL>(); }
    std::string_view kindName() const noexcept override { return "QMB"; }

    /// A URL without a host gives a local machine path, or with `useLocalhost` a network path on "localhost".
    virtual hox::OrlixURL toOrlixURL(bool useLocalhost) const;
    virtual hox::WString toOrlixText(bool useLocalhost) const { return toOrlixURL(useLocalhost).toString(); }
    /// Raises `UnableToConvert` when the ANSI code page lacks a character of the path, which has no escapes for one.
    virtual hox::String toOrlixNarrowText(bool useLocalhost) const;

protected:
    friend URL;
    QMB_URL() = default;

    void parse(const hox::WString& text, Range schemeRange, Range hierPart, Status& status) override;
};

/// "zu.var.net"
class NetworkURL : public QMB_URL {
public:
    Pointer clone() const override { return cloneAs<NetworkURL>(); }
    std::string_view kindName() const noexcept override { return "Network"; }

private:
    friend URL;
    NetworkURL() = default;
};

/// "zu.var.io"
class IO_URL : public QMB_URL {
public:
    Pointer clone() const override { return cloneAs<IO_URL>(); }
    std::string_view kindName() const noexcept override { return "Industrial"; }

private:
    friend URL;
    IO_URL() = default;
};

} // namespace zu::variable
