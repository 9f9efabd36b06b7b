#pragma once

#include <QString>
#include <stdexcept>

namespace pavelin {

// A run-time error of the host windows: a refused property value or method, a missing control or
// element, an occupied index. The message is French, ready to be shown to the user.
class HostError : public std::runtime_error {
public:
    explicit HostError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& Message() const { return m_message; }

private:
    QString m_message;
};

}  // namespace pavelin
