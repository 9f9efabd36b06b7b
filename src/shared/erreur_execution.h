#pragma once

#include <QString>
#include <stdexcept>

namespace pavelin {

// A run-time error of the corpus code: a value that cannot be computed or held, an index outside a
// table, a refusal of the host windows (HostError). The message is French, ready to be shown. The
// drawings that go on past a failing step skip exactly these; the entry guard shows them.
class ErreurExecution : public std::runtime_error {
public:
    explicit ErreurExecution(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& Message() const { return m_message; }

private:
    QString m_message;
};

}  // namespace pavelin
