#pragma once
// What the payables tests share: rows as the server sends them.
#include "controller/hutbahan_controller.h"
#include "controller/thutbahan_controller.h"
#include "purchasing/purchasing_fixture.h" // freshRun, formKeys, formValues

#include <QJsonValue>

// a purchase as the payment's purchase searches offer it
inline Row purchase(const QString &number, const QJsonValue &total, const QJsonValue &notes = QJsonValue(),
                    int id = 1)
{
    Row r{{"NO_ID", id}, {"NO_BUKTI", number}, {"TOTAL", total}, {"KODES", "S01"}, {"NAMAS", "CV Sumber"}};
    if (!notes.isNull())
        r.insert("NOTES", notes);
    return r;
}

inline bool toasted(const QString &title, const QString &message)
{
    return TestEnv::get().notifier.has(title, message);
}
