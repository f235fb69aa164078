#pragma once
#include "core/row.h"
#include "model/data_bhn.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class Controller;
class DocumentFormScreen;
class TextField;

// One header field of a document form.
struct FormField
{
    enum class ReadOnly { Never, WhenEditing, Always };
    QString label;
    TextField *field = nullptr;
    ReadOnly readOnly = ReadOnly::Never;
    QString hint;
    QString icon;          // base name of the field's icon, or empty
    int row = 0;           // fields of one row stand side by side
    int stretch = 1;
    // a tap, also on a read-only field (a picker, a date)
    std::function<void(DocumentFormScreen *)> onTap;
};

// One column of the line table.
struct LineColumn
{
    enum class Kind { Number, Text, Price, Qty, Amount };
    QString title;
    int stretch = 1;
    Kind kind = Kind::Text;
    QString hint;
    // Text columns: the value shown, and (when set) how an edit is stored
    std::function<QString(const DataBhn &)> get;
    std::function<void(DataBhn &, const QString &)> set;
    bool totalsOnEdit = false; // a text edit recomputes the totals (else it only notifies)
};

// How a form reaches its controller, and what differs between kinds.
struct FormKind
{
    QString addTitle;
    QString editTitle;
    QString successMessage;
    QList<FormField> fields;
    QList<LineColumn> columns;
    QString qtyCaption = QStringLiteral("Qty : ");
    bool showsMoneyTotal = true;
    bool titleSeparator = false; // a thin rule before the title

    Controller *controller = nullptr;
    std::function<QList<DataBhn> *()> cart;
    std::function<void()> hitungSubTotal;
    std::function<double()> sumQty;
    std::function<double()> sumTotal;
    std::function<void(bool isEdit, const Row &row)> init; // starts, not awaited
    std::function<void()> initAdd;                         // "Tambah Baru" after a save
    std::function<QCoro::Task<bool>()> save;
    std::function<QCoro::Task<bool>()> edit;

    // the line search (absent: the form takes its lines elsewhere)
    std::function<QList<DataBhn>()> materials;
    std::function<void(DataBhn)> addLine;
    QList<int> suggestionStretch{3, 4};
    bool suggestionShowsUnit = false;
};
