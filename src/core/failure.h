#pragma once
#include <QString>
#include <exception>
#include <stdexcept>

// A failure the user is told about: a refused or failed call, an unreadable
// reply or row, a database job, a writer. Every kind derives from this one,
// and failureText is the one way any failure becomes its message.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const QString &message) : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }
    // the title its toast carries, when not "Error"
    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }

private:
    QString m_message;
    QString m_title;
};

// A setting that cannot be used: its toast is titled "Pengaturan".
template <class E> E settingsFailure(const QString &message)
{
    E e(message);
    e.setTitle(QStringLiteral("Pengaturan"));
    return e;
}

// The text of any failure, as the user is told it.
QString failureText(const std::exception &e);
// The title of its toast: "Error" unless the failure names its own.
QString failureTitle(const std::exception &e);
// The same for a caught exception of any type.
QString failureText(std::exception_ptr e);
