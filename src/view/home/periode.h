#pragma once
#include "view/common/screen.h"

class QLineEdit;
class QPushButton;

// "Setting Periode": stores the accounting period as "MM/yyyy". The box opens
// empty; "Simpan" (or Enter in the box) with a valid period stores it, says so
// in a banner and closes the page. A period that cannot be stored leaves the
// page open with an "Error" banner.
class SettingPeriode : public Screen
{
    Q_OBJECT
public:
    SettingPeriode();
    QLineEdit *field() const { return m_field; }
    QPushButton *simpanButton() const { return m_simpan; }
    // true when stored (and the page closed)
    bool simpan();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    QLineEdit *m_field;
    QPushButton *m_simpan;
};
