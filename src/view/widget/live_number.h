#pragma once
#include <QString>

// Formatting of a money field while it is typed into: the text shows rupiah
// at every keystroke and the cursor stays behind the same digit.
struct LiveText
{
    QString text;
    int cursor = 0;
};
LiveText liveRupiah(const QString &typed, int cursor);

// A quantity in its canonical form: always with a decimal point (2 -> "2.0").
QString qtyText(double v);
