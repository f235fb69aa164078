#include "view/document/document_hooks.h"
#include "config/config.h"
#include "controller/document_controller.h"
#include "core/task_util.h"
#include "view/document/document_form.h"
#include "view/widget/date_picker.h"

RegisterHooks documentRegisterHooks(DocumentController *c)
{
    RegisterHooks h;
    h.controller = c;
    h.rows = [c] { return c->rows(); };
    h.selectedIndex = [c] { return c->selectedIndex().value_or(-1); };
    h.select = [c](int i) { c->setSelectedIndex(i); };
    h.label = [c] { return c->label; };
    h.search = c->searchController;
    h.initData = [c] { startDetached(c->initData(), "register load"); };
    h.reload = [c] { startDetached(c->select_data(), "register load"); };
    h.filter.controller = c;
    h.filter.state = c->filter_tanggalController;
    h.filter.onSelectionChanged = [c](const DateSelection &s) { c->onSelectionChanged(s); };
    h.filter.rangeComplete = [c] { return c->rangeComplete; };
    h.print = [c] { startDetached(c->proses_print(), "print"); };
    h.exportAll = [c] { startDetached(c->proses_export(), "export"); };
    h.exportDetail = [c] { startDetached(c->proses_export_detail(), "export"); };
    return h;
}

void fillFormHooks(FormKind &kind, DocumentController *c)
{
    kind.controller = c;
    kind.cart = [c] { return &c->data_bhn_keranjang; };
    kind.hitungSubTotal = [c] { c->hitungSubTotal(); };
    kind.sumQty = [c] { return c->sumQty; };
    kind.sumTotal = [c] { return c->sumTotal; };
}

FormField numberField(DocumentController *c, int row)
{
    return textField(QStringLiteral("No. Bukti"), c->nobuktiController, FormField::ReadOnly::WhenEditing, row);
}

FormField dateField(DocumentController *c, int row)
{
    FormField f = textField(QStringLiteral("Tanggal"), c->tglController, FormField::ReadOnly::Always, row);
    f.icon = QStringLiteral("ic_tanggal");
    f.onTap = [c](DocumentFormScreen *form) {
        pickDate(form, c->tgl(), [c](QDate d) { c->setTgl(d); });
    };
    return f;
}

FormField dueDateField(SupplierDocumentController *c, int row)
{
    FormField f = textField(QStringLiteral("Jatuh Tempo"), c->jtempoController, FormField::ReadOnly::Always, row);
    f.icon = QStringLiteral("ic_tanggal");
    f.onTap = [c](DocumentFormScreen *form) {
        pickDate(form, c->jtempo(), [c](QDate d) { c->setJtempo(d); });
    };
    return f;
}

FormField textField(const QString &label, TextField *field, FormField::ReadOnly readOnly, int row, int stretch)
{
    FormField f;
    f.label = label;
    f.field = field;
    f.readOnly = readOnly;
    f.row = row;
    f.stretch = stretch;
    return f;
}

LineColumn numberColumn()
{
    LineColumn c;
    c.title = QStringLiteral("No.");
    c.stretch = 1;
    c.kind = LineColumn::Kind::Number;
    return c;
}

LineColumn codeColumn(int stretch)
{
    return textColumn(QStringLiteral("Kode Bahan"), stretch, QString(), &DataBhn::kd_bhn, false);
}

LineColumn textColumn(const QString &title, int stretch, const QString &hint, std::optional<QString> DataBhn::*member,
                      bool editable, bool totalsOnEdit)
{
    LineColumn c;
    c.title = title;
    c.stretch = stretch;
    c.kind = LineColumn::Kind::Text;
    c.hint = hint;
    c.get = [member](const DataBhn &l) { return (l.*member).value_or(QString()); };
    if (editable)
        c.set = [member](DataBhn &l, const QString &t) { l.*member = t; };
    c.totalsOnEdit = totalsOnEdit;
    return c;
}

LineColumn priceColumn()
{
    LineColumn c;
    c.title = QStringLiteral("Harga");
    c.stretch = 2;
    c.kind = LineColumn::Kind::Price;
    c.hint = QStringLiteral("Rp 0");
    return c;
}

LineColumn qtyColumn(int stretch)
{
    LineColumn c;
    c.title = QStringLiteral("Qty");
    c.stretch = stretch;
    c.kind = LineColumn::Kind::Qty;
    c.hint = QStringLiteral("Qty");
    return c;
}

LineColumn amountColumn()
{
    LineColumn c;
    c.title = QStringLiteral("Total");
    c.stretch = 3;
    c.kind = LineColumn::Kind::Amount;
    return c;
}

QString rowRupiah(const Row &row, const QString &key)
{
    // a missing amount reads as 0
    const QString text = rowText(row, key);
    return config::format_rupiah(text.isEmpty() ? QStringLiteral("0") : text);
}
