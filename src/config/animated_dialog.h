#pragma once
#include <QCoroTask>
#include <QVariant>
#include <QWidget>
#include <functional>

// A dialog's content: it closes itself with a result through done().
class DialogContent : public QWidget
{
    Q_OBJECT
public:
    explicit DialogContent(QWidget *parent = nullptr) : QWidget(parent) {}
    // closes the dialog; an invalid QVariant means "no value"
    void done(const QVariant &result = {}) { emit finished(result); }

signals:
    void finished(const QVariant &result);
};

// Shows the dialog modally over a half-transparent barrier (a click on it does
// nothing) and returns at once. When the dialog closes with a value, the
// callback runs with it. rotate picks the flip transition over the scale-fade.
void showAnimatedDialog_withCallBack(QWidget *context, DialogContent *dialog,
                                     std::function<void(const QVariant &)> callback, bool rotate);
void showAnimatedDialog(QWidget *context, DialogContent *dialog);
// The same, awaited: completes with the dialog's result (invalid for none).
QCoro::Task<QVariant> showDialogAndWait(QWidget *context, DialogContent *dialog, bool rotate);
