#include "controller/document_controller.h"
#include "controller/login_controller.h"
#include "core/prefs.h"
#include "core/registry.h"
#include "core/services.h"
#include "model/model_bahan.h"

#include <QDebug>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
const QString kNoBukti = u"NO_BUKTI"_s;

QString listDate(QDate d) { return d.toString(u"yyyy-MM-dd"_s); }
QString labelDate(QDate d) { return d.toString(u"dd/MM/yyyy"_s); }
QString fieldDate(QDate d) { return d.toString(u"d-M-yyyy"_s); }

// a stored amount: a number, or a text holding one
double amount(const Row &row, const QString &key)
{
    const QJsonValue v = row.value(key);
    if (v.isDouble())
        return v.toDouble();
    if (v.isUndefined() || v.isNull())
        return 0.0;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (!v.isString() || !ok || !std::isfinite(d))
        throw RowFormatError(u"Angka tidak valid di kolom %1: %2"_s.arg(key, valueText(v)));
    return d;
}

// NO_ID as a number or a text holding a whole number
std::optional<int> lineId(const Row &row)
{
    const QJsonValue v = row.value(u"NO_ID"_s);
    if (v.isString()) {
        bool ok = false;
        const int id = v.toString().trimmed().toInt(&ok);
        if (!ok)
            throw RowFormatError(u"Kolom NO_ID bukan bilangan bulat"_s);
        return id;
    }
    return rowread::intField(row, u"NO_ID"_s);
}

QString optText(const std::optional<QString> &t) { return t.value_or(QString()); }
QString optAmount(const std::optional<double> &v) { return v ? document::decimalText(*v) : QString(); }

void warn(const QString &title, const QString &message) { services::notifier().toast(title, message, false); }
}

DocumentController::DocumentController(document_model &model, QObject *parent)
    : Controller(parent),
      searchController(new TextField(this)),
      filter_tanggalController(new DateRangeController(this)),
      nobuktiController(new TextField(this)),
      tglController(new TextField(this)),
      m_model(model),
      m_tgl(services::today())
{
}

DocumentController::~DocumentController() = default;

// ---- register ---------------------------------------------------------------

std::optional<int> DocumentController::indexOf(const Row &row) const
{
    const QString key = rowText(row, kNoBukti);
    const QString id = rowText(row, u"NO_ID"_s);
    for (int i = 0; i < m_rows.size(); ++i) {
        const Row &r = m_rows.at(i);
        if (!key.isEmpty() ? rowText(r, kNoBukti) == key : (!id.isEmpty() && rowText(r, u"NO_ID"_s) == id))
            return i;
    }
    return std::nullopt;
}

std::optional<int> DocumentController::selectedIndex() const
{
    return m_selected ? indexOf(*m_selected) : std::nullopt;
}

std::optional<Row> DocumentController::selectedRow() const
{
    const auto i = selectedIndex();
    return i ? std::optional<Row>(m_rows.at(*i)) : std::nullopt;
}

void DocumentController::setSelectedIndex(std::optional<int> index)
{
    if (index && *index >= 0 && *index < m_rows.size())
        m_selected = m_rows.at(*index);
    else
        m_selected.reset();
    notifyListeners();
}

QCoro::Task<void> DocumentController::initData()
{
    m_selected.reset();
    const QDate today = services::today();
    tglawal = tglakhir = listDate(today);
    label = labelDate(today) + u" - "_s + labelDate(today);
    co_await select_data();
}

QCoro::Task<Rows> DocumentController::replaceRows(QCoro::Task<Rows> request)
{
    const int generation = ++m_listGeneration;
    Rows rows = co_await std::move(request);
    if (generation != m_listGeneration)
        co_return rows; // an older request: a newer one owns the list
    m_rows = rows;
    // the selection follows its document, or goes when the document is gone
    if (m_selected) {
        const auto i = indexOf(*m_selected);
        if (i)
            m_selected = m_rows.at(*i);
        else
            m_selected.reset();
    }
    notifyListeners();
    co_return rows;
}

QCoro::Task<void> DocumentController::select_data()
{
    co_await replaceRows(fetchList());
}

void DocumentController::onSelectionChanged(const DateSelection &selection)
{
    switch (selection.kind) {
    case DateSelection::Kind::None:
        return;
    case DateSelection::Kind::Range:
        if (selection.start.isValid()) {
            const QDate end = selection.end.isValid() ? selection.end : selection.start;
            label = labelDate(selection.start) + u" - "_s + labelDate(end);
        }
        if (selection.start.isValid() && selection.end.isValid()) {
            tglawal = listDate(selection.start);
            tglakhir = listDate(selection.end);
            rangeComplete = true;
        } else {
            rangeComplete = false;
        }
        break;
    default:
        rangeComplete = false;
        break;
    }
    notifyListeners();
}

bool DocumentController::mayDelete(const QString &)
{
    return true;
}

QCoro::Task<bool> DocumentController::deleteDocument(QString no_bukti)
{
    // without a number the server deletes nothing and still answers 200
    if (no_bukti.trimmed().isEmpty())
        co_return false;
    if (!mayDelete(no_bukti))
        co_return false;
    try {
        co_await deleteRequest(no_bukti);
        co_await select_data();
    } catch (const std::exception &e) {
        qWarning().noquote() << "delete" << no_bukti << "failed:" << e.what();
        co_return false;
    }
    co_return true;
}

std::optional<int> DocumentController::currentRole()
{
    ControllerScope *scope = ControllerScope::current();
    if (!scope)
        return std::nullopt;
    return scope->get<LoginController>()->role_staff;
}

bool DocumentController::requireManager()
{
    if (currentRole() == 1)
        return true;
    warn(u"No Access"_s, QString());
    return false;
}

// ---- form -------------------------------------------------------------------

void DocumentController::setTgl(QDate date)
{
    if (!date.isValid())
        return;
    m_tgl = date;
    tglController->setText(fieldDate(date));
}

void SupplierDocumentController::setJtempo(QDate date)
{
    if (!date.isValid())
        return;
    m_jtempo = date;
    jtempoController->setText(fieldDate(date));
}

void DocumentController::addKeranjang(DataBhn line)
{
    data_bhn_keranjang.append(std::move(line));
    hitungSubTotal();
}

void DocumentController::hitungSubTotal()
{
    double qty = 0;
    double total = 0;
    for (const DataBhn &line : std::as_const(data_bhn_keranjang)) {
        qty += line.qty.value_or(0.0);
        total += line.harga.value_or(0.0) * line.qty.value_or(0.0);
    }
    sumQty = qty;
    sumTotal = total;
    notifyListeners();
}

QList<DocumentValues> DocumentController::baca_tabeld() const
{
    QList<DocumentValues> lines;
    lines.reserve(data_bhn_keranjang.size());
    for (const DataBhn &l : data_bhn_keranjang) {
        DocumentValues v;
        v.insert(u"KD_BHN"_s, optText(l.kd_bhn));
        v.insert(u"NA_BHN"_s, optText(l.na_bhn));
        v.insert(u"SATUAN"_s, optText(l.satuan));
        v.insert(u"KET"_s, optText(l.ket));
        v.insert(u"HARGA"_s, optAmount(l.harga));
        v.insert(u"QTY"_s, optAmount(l.qty));
        v.insert(u"TOTAL"_s, document::decimalText(l.harga.value_or(0.0) * l.qty.value_or(0.0)));
        lines.append(v);
    }
    return lines;
}

QCoro::Task<void> DocumentController::baca_periodePrefs()
{
    periode = prefs::periode();
    co_return;
}

DataBhn DocumentController::lineFromRow(const Row &row) const
{
    return DataBhn{
        .noid = lineId(row),
        .kd_bhn = rowread::textField(row, u"KD_BHN"_s),
        .na_bhn = rowread::textField(row, u"NA_BHN"_s),
        .satuan = rowread::textField(row, u"SATUAN"_s),
        .ket = rowread::textField(row, u"KET"_s),
        .harga = amount(row, u"HARGA"_s),
        .qty = amount(row, u"QTY"_s),
        .stockr = std::nullopt,
        .fisik = std::nullopt,
        .total = amount(row, u"TOTAL"_s),
    };
}

QCoro::Task<void> DocumentController::loadMaterials()
{
    const int generation = m_formGeneration;
    try {
        model_bahan bahan;
        const Rows rows = co_await bahan.cari_bahan(QString());
        QList<DataBhn> materials;
        materials.reserve(rows.size());
        for (const Row &r : rows)
            materials.append(DataBhn::fromJson(r));
        if (generation != m_formGeneration)
            co_return;
        // refilled in place: the form's search keeps this same list
        bhnList.clear();
        bhnList.append(materials);
        notifyListeners();
    } catch (const std::exception &e) {
        qWarning().noquote() << "materials not loaded:" << e.what();
    }
}

QCoro::Task<void> DocumentController::initAdd()
{
    const int generation = ++m_formGeneration;
    m_incompleteNumber.clear();
    m_loaded = true;
    data_bhn_keranjang = {};
    nobuktiController->clear();
    clearHeader();
    // a new document starts dated today
    const QDate today = services::today();
    setTgl(today);
    sumQty = sumTotal = 0;
    co_await baca_periodePrefs();
    notifyListeners();

    try {
        const QString month = today.toString(u"yyyy-MM"_s);
        trx_count = co_await m_model.countBukti(month);
        if (generation == m_formGeneration)
            nobuktiController->setText(document::number(m_model.kind(), today, trx_count));
    } catch (const std::exception &e) {
        if (generation == m_formGeneration)
            warn(u"Error"_s, QString::fromUtf8(e.what()));
    }
    if (generation != m_formGeneration)
        co_return;
    notifyListeners();
    if (loadsMaterials())
        co_await loadMaterials();
}

QCoro::Task<bool> DocumentController::loadLines(QCoro::Task<Rows> request, bool priced, bool withTotal)
{
    const int generation = m_formGeneration;
    const int ticket = ++m_linesRequest;
    data_bhn_keranjang = {};
    m_loaded = false;
    hitungSubTotal();
    try {
        const Rows rows = co_await std::move(request);
        QList<DataBhn> lines;
        lines.reserve(rows.size());
        for (const Row &r : rows) {
            DataBhn line = lineFromRow(r);
            if (!priced)
                line.harga.reset();
            if (!withTotal)
                line.total.reset();
            lines.append(std::move(line));
        }
        if (generation != m_formGeneration || ticket != m_linesRequest)
            co_return false;
        data_bhn_keranjang = std::move(lines);
        m_loaded = true;
        hitungSubTotal();
        co_return true;
    } catch (const std::exception &e) {
        if (generation != m_formGeneration || ticket != m_linesRequest)
            co_return false;
        warn(u"Error"_s, QString::fromUtf8(e.what()));
        notifyListeners();
        co_return false;
    }
}

QCoro::Task<void> DocumentController::initEdit(Row row)
{
    const int generation = ++m_formGeneration;
    m_incompleteNumber.clear();
    data_bhn_keranjang = {};
    m_loaded = false;
    nobuktiController->setText(rowText(row, kNoBukti));
    fillHeader(row);
    // an edit keeps the period the document was stored with
    const QString stored = rowText(row, u"PER"_s);
    periode = prefs::isValidPeriode(stored) ? stored : prefs::periode();
    const QDate date = document::rowDate(row.value(u"TGL"_s));
    if (!date.isValid()) {
        warn(u"Error"_s, u"Tanggal dokumen tidak valid: "_s + rowText(row, u"TGL"_s));
        hitungSubTotal();
        co_return;
    }
    setTgl(date);
    hitungSubTotal();

    co_await loadLines(m_model.select_detail(rowText(row, kNoBukti), m_model.kind().detailTable), hasMoney(),
                       hasMoney());
    if (generation == m_formGeneration && loadsMaterials())
        co_await loadMaterials();
}

Document DocumentController::buildDocument() const
{
    Document doc;
    doc.header.insert(kNoBukti, nobuktiController->text());
    doc.header.insert(u"TGL"_s, listDate(m_tgl));
    doc.header.insert(u"PER"_s, periode.isEmpty() ? prefs::periode() : periode);
    doc.header.insert(u"TOTAL_QTY"_s, document::decimalText(sumQty));
    doc.header.insert(u"USRNM"_s, LoginController::nama_staff);
    addHeaderValues(doc.header);
    doc.lines = baca_tabeld();
    return doc;
}

QCoro::Task<bool> DocumentController::write(Document doc, bool edit)
{
    const QString number = doc.number();
    // a new document stored without all its lines is repaired, not tested again
    const bool repair = !edit && m_incompleteNumber == number;
    try {
        if (edit || repair)
            co_await m_model.update(std::move(doc));
        else
            co_await m_model.insert(std::move(doc));
    } catch (const DocumentWriteError &e) {
        if (e.partial() && !edit)
            m_incompleteNumber = number;
        // a repair that fails before it changed anything leaves the document as incomplete as before
        const bool incomplete = e.partial() || repair;
        warn(u"Error"_s, incomplete ? u"Data belum tersimpan lengkap: "_s + e.message() : e.message());
        co_return false;
    } catch (const std::exception &e) {
        warn(u"Error"_s, QString::fromUtf8(e.what()));
        co_return false;
    }
    m_incompleteNumber.clear();
    co_return true;
}

QCoro::Task<bool> DocumentController::save(bool edit)
{
    hitungSubTotal();
    if (!requireManager())
        co_return false;
    if (!m_loaded) {
        warn(u"Peringatan !"_s, u"Data belum selesai dimuat"_s);
        co_return false;
    }
    const QString number = nobuktiController->text();
    if (number.isEmpty()) {
        warn(u"Peringatan !"_s, u"No. bukti wajib di isi !"_s);
        co_return false;
    }
    if (data_bhn_keranjang.isEmpty()) {
        warn(u"Peringatan !"_s, u"Belum ada detil Transaksi yang di input"_s);
        co_return false;
    }
    // an amount beyond a double (a line's total or a sum) would be sent as 0
    bool readable = std::isfinite(sumQty) && std::isfinite(sumTotal);
    for (const DataBhn &l : std::as_const(data_bhn_keranjang)) {
        const double qty = l.qty.value_or(0.0);
        const double harga = l.harga.value_or(0.0);
        readable = readable && std::isfinite(qty) && std::isfinite(harga) && std::isfinite(qty * harga);
    }
    if (!readable) {
        warn(u"Peringatan !"_s, u"Format angka tidak valid"_s);
        co_return false;
    }

    LoadingGuard overlay;
    if (!edit && m_incompleteNumber != number) {
        try {
            const Rows taken = co_await m_model.get_no_bukti(number);
            if (!taken.isEmpty()) {
                warn(u"Peringatan !"_s, u"No bukti '"_s + number + u"' sudah ada"_s);
                co_return false;
            }
        } catch (const std::exception &e) {
            warn(u"Error"_s, QString::fromUtf8(e.what()));
            co_return false;
        }
    }
    const bool ok = co_await write(buildDocument(), edit);
    if (ok && edit)
        services::notifier().toast(u"Success !"_s, u"Berhasil mengedit data"_s, true);
    co_return ok;
}

// ---- documents with a supplier ----------------------------------------------

SupplierDocumentController::SupplierDocumentController(document_model &model, QObject *parent)
    : DocumentController(model, parent),
      jtempoController(new TextField(this)),
      kodesController(new TextField(this)),
      namasController(new TextField(this)),
      alamatController(new TextField(this)),
      kotaController(new TextField(this)),
      notesController(new TextField(this)),
      totalqtyController(new TextField(this)),
      totalController(new TextField(this)),
      nettController(new TextField(this)),
      m_jtempo(services::today())
{
}

void SupplierDocumentController::clearHeader()
{
    for (TextField *f : {kodesController, namasController, alamatController, kotaController, notesController,
                         totalqtyController, totalController, nettController})
        f->clear();
    setJtempo(services::today());
}

void SupplierDocumentController::fillHeader(const Row &row)
{
    kodesController->setText(rowText(row, u"KODES"_s));
    namasController->setText(rowText(row, u"NAMAS"_s));
    alamatController->setText(rowText(row, u"ALAMAT"_s));
    kotaController->setText(rowText(row, u"KOTA"_s));
    notesController->setText(rowText(row, u"NOTES"_s));
    totalqtyController->setText(rowText(row, u"TOTAL_QTY"_s));
    totalController->setText(rowText(row, u"TOTAL"_s));
    nettController->setText(rowText(row, u"NETT"_s));
    // the due date has its own column; an empty one means the document date
    QDate due = document::rowDate(row.value(u"JTEMPO"_s));
    if (!due.isValid())
        due = document::rowDate(row.value(u"TGL"_s));
    setJtempo(due.isValid() ? due : services::today());
}

void SupplierDocumentController::addHeaderValues(DocumentValues &header) const
{
    header.insert(u"JTEMPO"_s, m_jtempo.toString(u"yyyy-MM-dd"_s));
    header.insert(u"KODES"_s, kodesController->text());
    header.insert(u"NAMAS"_s, namasController->text());
    header.insert(u"ALAMAT"_s, alamatController->text());
    header.insert(u"KOTA"_s, kotaController->text());
    header.insert(u"NOTES"_s, notesController->text());
    const QString total = document::decimalText(sumTotal);
    header.insert(u"TOTAL"_s, total);
    // no discount or tax on these documents: NETT is the total
    header.insert(u"NETT"_s, total);
}
