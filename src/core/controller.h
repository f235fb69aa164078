#pragma once
#include <QObject>
#include <QString>

// A change-notifying controller: screens listen to changed() and refresh.
class Controller : public QObject
{
    Q_OBJECT
public:
    explicit Controller(QObject *parent = nullptr) : QObject(parent) {}
    void notifyListeners() { emit changed(); }

signals:
    void changed();
};

// A bindable text: the controller owns it, line edits bind to it both ways,
// so typed texts outlive the screen.
class TextField : public QObject
{
    Q_OBJECT
public:
    explicit TextField(QObject *parent = nullptr) : QObject(parent) {}
    QString text() const { return m_text; }
    void setText(const QString &t)
    {
        if (t == m_text)
            return;
        m_text = t;
        emit textChanged(m_text);
    }
    void clear() { setText(QString()); }

signals:
    void textChanged(const QString &text);

private:
    QString m_text;
};
