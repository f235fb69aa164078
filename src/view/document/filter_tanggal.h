#pragma once
#include "config/animated_dialog.h"
#include "core/date_range.h"

#include <functional>

class Controller;
class DateRangePicker;
class QPushButton;

// The register's date filter "Filter Tanggal": a range picker bound to the
// controller's picker state; every change goes to the controller, and "OK"
// closes with true only while the controller holds a complete range. The
// register reloads once after that.
class FilterTanggal : public DialogContent
{
    Q_OBJECT
public:
    struct Binding
    {
        Controller *controller = nullptr;     // notifies when the range changes
        DateRangeController *state = nullptr; // the controller's picker state
        std::function<void(const DateSelection &)> onSelectionChanged;
        std::function<bool()> rangeComplete; // enables "OK"
    };
    explicit FilterTanggal(Binding binding, QWidget *parent = nullptr);

    DateRangePicker *picker() const { return m_picker; }
    QPushButton *okButton() const { return m_ok; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void refresh();
    Binding m_binding;
    DateRangePicker *m_picker;
    QPushButton *m_ok;
};
