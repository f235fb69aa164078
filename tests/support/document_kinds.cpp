#include "support/document_kinds.h"

#include "core/prefs.h"
#include "support/print_recorder.h"

#include <algorithm>

namespace {

const QStringList stockHeaderKeys{"NO_BUKTI", "TGL", "NOTES", "TOTAL_QTY", "PER", "USRNM", "FLAG"};
const QStringList itemLineKeys{"REC",   "NO_BUKTI", "KD_BHN", "NA_BHN", "SATUAN", "KET",
                               "HARGA", "QTY",      "TOTAL",  "FLAG",   "PER"};
const QStringList goodsLineKeys{"REC",   "NO_BUKTI", "KD_BRG", "NA_BRG", "SATUAN", "KET",
                                "HARGA", "QTY",      "TOTAL",  "FLAG",   "PER"};

QStringList partyHeaderKeys(const QString &code, const QString &name, const QString &from = QString())
{
    QStringList keys{"NO_BUKTI", "TGL", "JTEMPO", "PER"};
    if (!from.isEmpty())
        keys << from;
    return keys << code << name << "ALAMAT"
                << "KOTA"
                << "NOTES"
                << "TOTAL_QTY"
                << "TOTAL"
                << "NETT"
                << "USRNM"
                << "FLAG";
}

// What the server expects of each kind, written out.
struct Literals
{
    const char *name, *list, *deletion, *items, *headerTable, *detailTable;
    const char *headerInsert, *lineInsert, *headerUpdate, *lineInsertOnUpdate;
    const char *partyCode, *party, *partyLabel, *notes;
};

// clang-format off
const Literals literals[] = {
    // name   list                   delete               items        header    detail
    //        header insert                 line insert                   header update            edit's lines             party (code, name, word)   notes
    {"po",   "tampil_po_bahan",     "hapus_po_bahan",    "caribahan", "po",     "pod",
             "tambah_header_po_bahan",    "tambah_detail_po_bahan",    "edit_header_po_bahan",    nullptr,                 "KODES", "NAMAS", "supplier", nullptr},
    {"tr",   "tampil_terimabahan",  "hapus_terimabhn",   "caribahan", "stocka", "terimad",
             "tambah_header_terimabahan", "tambah_detail_terimabahan", "edit_header_terimabahan", nullptr,                 nullptr, nullptr, nullptr, "NOTES"},
    {"bl",   "tampil_beli_bahan",   "hapus_beli_bahan",  "",          "beli",   "belid",
             "tambah_header_beli_bahan",  "tambah_detail_beli_bahan",  "edit_header_beli_bahan",  nullptr,                 "KODES", "NAMAS", "supplier", nullptr},
    {"so",   "tampil_so",           "hapus_so",          "caribrg",   "so",     "sod",
             "tambah_header_so",          "tambah_detail_so",          "edit_header_so",          nullptr,                 "KODEC", "NAMAC", "customer", nullptr},
    // the delivery note's edit endpoints have no "_jalan"
    {"sj",   "tampil_surat_jalan",  "hapus_surat_jalan", "",          "surat",  "suratd",
             "tambah_header_surat_jalan", "tambah_detail_surat_jalan", "edit_header_surat",       "tambah_detail_surat",   "KODEC", "NAMAC", "customer", nullptr},
    {"jl",   "tampil_jual",         "hapus_jual",        "",          "jual",   "juald",
             "tambah_header_jual",        "tambah_detail_jual",        "edit_header_jual",        nullptr,                 "KODEC", "NAMAC", "customer", nullptr},
    {"memo", "tampil_memo",         "hapus_memo",        "tampilacc", "memo",   "memod",
             "tambah_header_memo",        "tambah_detail_memo",        "edit_header_memo",        nullptr,                 nullptr, nullptr, nullptr, "KET"},
    {"ka",   "tampil_mutasibhn",    "hapus_mutasibhn",   "caribahan", "stocka", "stockad",
             "tambah_header_mutasibhn",   "tambah_detail_mutasibhn",   "edit_header_mutasibhn",   nullptr,                 nullptr, nullptr, nullptr, "NOTES"},
    {"kb",   "tampil_mutasibrg",    "hapus_mutasibrg",   "caribrg",   "stockb", "stockbd",
             "tambah_header_mutasibrg",   "tambah_detail_mutasibrg",   "edit_header_mutasibrg",   nullptr,                 nullptr, nullptr, nullptr, "NOTES"},
    {"pk",   "tampil_pakaibahan",   "hapus_pakaibhn",    "caribahan", "stocka", "pakaid",
             "tambah_header_pakaibahan",  "tambah_detail_pakaibahan",  "edit_header_pakaibahan",  nullptr,                 nullptr, nullptr, nullptr, "NOTES"},
    {"hutbahan", "tampil_hut_bahan", "hapus_hut_bahan",  "",          "hut",    "hutd",
             "tambah_header_hut_bahan",   "tambah_detail_hut_bahan",   "edit_header_hut_bahan",   nullptr,                 "KODES", "NAMAS", "supplier", "NOTES"},
    {"piu",  "tampil_piu",          "hapus_piu",         "",          "piu",    "piud",
             "tambah_header_piu",         "tambah_detail_piu",         "edit_header_piu",         nullptr,                 "KODEC", "NAMAC", "customer", "NOTES"},
    // the four books: a voucher's delete runs on the database
    {"bkm",  "tampil_kas_masuk",    "",                  "modal_acc_kas",  "kas",  "kasd",
             "tambah_header_kas",         "tambah_detail_kas",         "edit_header_kas",         nullptr,                 "BACNO", "BNAMA", "akun", "KET"},
    {"bkk",  "tampil_kas_keluar",   "",                  "modal_acc_kas",  "kas",  "kasd",
             "tambah_header_kas",         "tambah_detail_kas",         "edit_header_kas",         nullptr,                 "BACNO", "BNAMA", "akun", "KET"},
    {"bbm",  "tampil_bank_masuk",   "",                  "modal_acc_bank", "bank", "bankd",
             "tambah_header_bank",        "tambah_detail_bank",        "edit_header_bank",        nullptr,                 "BACNO", "BNAMA", "akun", "KET"},
    {"bbk",  "tampil_bank_keluar",  "",                  "modal_acc_bank", "bank", "bankd",
             "tambah_header_bank",        "tambah_detail_bank",        "edit_header_bank",        nullptr,                 "BACNO", "BNAMA", "akun", "KET"},
};
// clang-format on

const QStringList materialLineKeys{"REC", "NO_BUKTI", "KD_BHN", "NA_BHN", "KET",
                                   "QTY", "SATUAN",   "PER",    "FLAG"};
// the server's edit takes the quantity before the note
const QStringList materialLineKeysOnUpdate{"REC", "NO_BUKTI", "KD_BHN", "NA_BHN", "QTY",
                                           "KET", "SATUAN",   "PER",    "FLAG"};
const QStringList countedLineKeys{"REC",    "NO_BUKTI", "KD_BHN", "NA_BHN", "QTY",
                                  "SATUAN", "STOCKR",   "FISIK",  "PER",    "FLAG"};

QStringList paymentHeaderKeys(const QString &code, const QString &name)
{
    return {"NO_BUKTI", "TGL",   "PER",   code,    name,   "ALAMAT",
            "KOTA",     "NOTES", "BAYAR", "TOTAL", "FLAG", "USRNM"};
}
QStringList paymentLineKeys(const QString &settled)
{
    return {"REC", "NO_BUKTI", settled, "NOTES", "TOTAL", "BAYAR", "FLAG", "PER"};
}

// the kind's controller, its descriptor and its form keys
void bind(KindUnderTest &k)
{
    const QString &n = k.name;
    if (n == "po") {
        using C = PobahanController;
        bindOperations(k, ctrl<C>(), &C::initData_addPobahan, &C::initData_editPobahan, &C::savePobahan,
                       &C::editPobahan, &C::deletePobahan);
        k.kind = &model_pobahan::kind();
        k.headerKeys = partyHeaderKeys("KODES", "NAMAS");
        k.lineKeys = itemLineKeys;
    } else if (n == "tr") {
        using C = TerimabhnController;
        bindOperations(k, ctrl<C>(), &C::initData_addTerimabhn, &C::initData_editTerimabhn, &C::saveTerimabhn,
                       &C::editTerimabhn, &C::deleteTerimabhn);
        k.kind = &model_terimabhn::kind();
        k.priced = false;
        k.headerKeys = stockHeaderKeys;
        k.lineKeys = materialLineKeys;
        k.updateLineKeys = materialLineKeysOnUpdate;
    } else if (n == "bl") {
        using C = BelibahanController;
        bindOperations(k, ctrl<C>(), &C::initData_addBelibahan, &C::initData_editBelibahan, &C::saveBelibahan,
                       &C::editBelibahan, &C::deleteBelibahan);
        k.kind = &model_belibahan::kind();
        k.headerKeys = partyHeaderKeys("KODES", "NAMAS", "NO_PO");
        k.lineKeys = itemLineKeys;
    } else if (n == "so") {
        using C = SoController;
        bindOperations(k, ctrl<C>(), &C::initData_addSo, &C::initData_editSo, &C::saveSo, &C::editSo,
                       &C::deleteSo);
        k.kind = &model_so::kind();
        k.headerKeys = partyHeaderKeys("KODEC", "NAMAC");
        k.lineKeys = goodsLineKeys;
    } else if (n == "sj") {
        using C = SuratController;
        bindOperations(k, ctrl<C>(), &C::initData_addSurat, &C::initData_editSurat, &C::saveSurat,
                       &C::editSurat, &C::deleteSurat);
        k.kind = &model_surat::kind();
        k.headerKeys = partyHeaderKeys("KODEC", "NAMAC", "NO_SO");
        k.lineKeys = goodsLineKeys;
    } else if (n == "jl") {
        using C = JualController;
        bindOperations(k, ctrl<C>(), &C::initData_addJual, &C::initData_editJual, &C::saveJual, &C::editJual,
                       &C::deleteJual);
        k.kind = &model_jual::kind();
        k.headerKeys = partyHeaderKeys("KODEC", "NAMAC", "NO_SJ");
        k.lineKeys = goodsLineKeys;
    } else if (n == "memo") {
        using C = MemoController;
        bindOperations(k, ctrl<C>(), &C::initData_addMemo, &C::initData_editMemo, &C::saveMemo, &C::editMemo,
                       &C::deleteMemo);
        k.kind = &model_memo::kind();
        k.headerKeys = {"NO_BUKTI", "TGL", "KET", "DEBET", "KREDIT", "PER", "USRNM", "FLAG"};
        k.lineKeys = {"REC", "NO_BUKTI", "PER", "ACNO", "NACNO", "URAIAN", "DEBET", "KREDIT", "FLAG"};
    } else if (n == "ka") {
        using C = MutasibhnController;
        bindOperations(k, ctrl<C>(), &C::initData_addMutasibhn, &C::initData_editMutasibhn, &C::saveMutasibhn,
                       &C::editMutasibhn, &C::deleteMutasibhn);
        k.kind = &model_mutasibhn::kind();
        k.headerKeys = stockHeaderKeys;
        k.lineKeys = countedLineKeys;
    } else if (n == "kb") {
        using C = MutasibrgController;
        bindOperations(k, ctrl<C>(), &C::initData_addMutasibrg, &C::initData_editMutasibrg, &C::saveMutasibrg,
                       &C::editMutasibrg, &C::deleteMutasibrg);
        k.kind = &model_mutasibrg::kind();
        k.headerKeys = stockHeaderKeys;
        k.lineKeys = QStringList(countedLineKeys).replaceInStrings("_BHN", "_BRG");
    } else if (n == "pk") {
        using C = PakaibhnController;
        bindOperations(k, ctrl<C>(), &C::initData_addPakaibhn, &C::initData_editPakaibhn, &C::savePakaibhn,
                       &C::editPakaibhn, &C::deletePakaibhn);
        k.kind = &model_pakaibhn::kind();
        k.headerKeys = stockHeaderKeys;
        k.lineKeys = materialLineKeys;
        k.updateLineKeys = materialLineKeysOnUpdate;
    } else if (n == "hutbahan") {
        using C = HutbahanController;
        bindOperations(k, ctrl<C>(), &C::initData_addHutbahan, &C::initData_editHutbahan, &C::saveHutbahan,
                       &C::editHutbahan, &C::deleteHutbahan);
        k.kind = &model_hutbahan::kind();
        k.headerKeys = paymentHeaderKeys("KODES", "NAMAS");
        k.lineKeys = paymentLineKeys("NO_BELI");
    } else if (n == "piu") {
        using C = PiuController;
        bindOperations(k, ctrl<C>(), &C::initData_addPiu, &C::initData_editPiu, &C::savePiu, &C::editPiu,
                       &C::deletePiu);
        k.kind = &model_piu::kind();
        k.headerKeys = paymentHeaderKeys("KODEC", "NAMAC");
        k.lineKeys = paymentLineKeys("NO_JUAL");
    } else if (n == "bkm") {
        using C = KasmasukController;
        bindOperations(k, ctrl<C>(), &C::initData_addKasmasuk, &C::initData_editKasmasuk, &C::saveKasmasuk,
                       &C::editKasmasuk, &C::deleteKasmasuk);
    } else if (n == "bkk") {
        using C = KaskeluarController;
        bindOperations(k, ctrl<C>(), &C::initData_addKaskeluar, &C::initData_editKaskeluar, &C::saveKaskeluar,
                       &C::editKaskeluar, &C::deleteKaskeluar);
    } else if (n == "bbm") {
        using C = BankmasukController;
        bindOperations(k, ctrl<C>(), &C::initData_addBankmasuk, &C::initData_editBankmasuk, &C::saveBankmasuk,
                       &C::editBankmasuk, &C::deleteBankmasuk);
    } else if (n == "bbk") {
        using C = BankkeluarController;
        bindOperations(k, ctrl<C>(), &C::initData_addBankkeluar, &C::initData_editBankkeluar,
                       &C::saveBankkeluar, &C::editBankkeluar, &C::deleteBankkeluar);
    }
    if (k.isVoucher()) {
        k.kind = &static_cast<KasbankController *>(k.c)->book().kind();
        k.headerKeys = {"nobukti", "tgl", "per", "tipe", "ket", "user", "bacno", "bnama", "jumlah"};
        k.lineKeys = {"rec", "nobukti", "per", "tipe", "acno", "nacno", "uraian", "jumlah"};
    }
    if (k.updateLineKeys.isEmpty())
        k.updateLineKeys = k.lineKeys;
}

} // namespace

KindUnderTest kindUnderTest(const QString &name)
{
    KindUnderTest k;
    k.name = name;
    const auto *it = std::find_if(std::begin(literals), std::end(literals),
                                  [&](const Literals &l) { return name == QLatin1String(l.name); });
    if (it == std::end(literals))
        qFatal("no such document kind: %s", qPrintable(name));
    k.listEndpoint = it->list;
    k.deleteEndpoint = it->deletion;
    k.itemEndpoint = it->items;
    k.headerTable = it->headerTable;
    k.detailTable = it->detailTable;
    k.headerInsert = it->headerInsert;
    k.lineInsert = it->lineInsert;
    k.headerUpdate = it->headerUpdate;
    k.lineInsertOnUpdate = it->lineInsertOnUpdate ? it->lineInsertOnUpdate : it->lineInsert;
    bind(k);
    if (it->party) {
        k.partyCode = it->partyCode;
        k.partyName = it->party;
        k.partyLabel = it->partyLabel;
    }
    if (it->notes)
        k.notes = k.c->field(it->notes);
    return k;
}

void fillForm(const KindUnderTest &k, const QString &number)
{
    k.c->nobuktiController->setText(number);
    k.c->setTgl(QDate(2026, 12, 10));
    k.c->lines()->clear();
    if (k.isVoucher()) {
        // the cash or bank account, a note, and three account lines
        k.c->field("BACNO")->setText("1101");
        k.c->field("BNAMA")->setText("Kas & Bank");
        k.notes->setText("catatan");
        const std::pair<const char *, double> lines[] = {{"4101", 1500}, {"4102", 2.5}, {"6105", 10}};
        for (const auto &[acno, jumlah] : lines) {
            k.c->addKeranjang(Row{{"NO_ID", 7}, {"ACNO", acno}, {"NAMA", QStringLiteral("Akun ") + acno}});
            DocumentLines *cart = k.c->lines();
            cart->setAmount(cart->size() - 1, cart->field("JUMLAH"), rp(jumlah));
        }
        return;
    }
    if (k.isPayment()) {
        // the party, and three documents settled, each paid in part
        k.c->field(k.partyCode)->setText("P01");
        k.c->field(k.partyName)->setText("Toko & Sons");
        k.c->field("ALAMAT")->setText("Jl. Merdeka 1");
        k.c->field("KOTA")->setText("Bandung");
        k.notes->setText("catatan");
        for (int i = 1; i <= 3; ++i) {
            k.c->addKeranjang(Row{{"NO_ID", i},
                                  {"NO_BUKTI", QStringLiteral("F-%1").arg(i)},
                                  {"NOTES", QStringLiteral("faktur %1").arg(i)},
                                  {"TOTAL", 1000 * i}});
            DocumentLines *cart = k.c->lines();
            cart->setAmount(cart->size() - 1, cart->field("BAYAR"), rp(500 * i));
        }
        return;
    }
    if (journalKinds().contains(k.name)) {
        k.notes->setText("catatan");
        if (k.isMemo()) {
            addLine(k, "1101", 1500, 0, 0, QString("kas kecil"));
            addLine(k, "2101", 0, 1000);
            addLine(k, "4101", 0, 500);
        } else {
            addLine(k, "B1", 3, 10, 13, QString("ket 1"));
            addLine(k, "B2", 2.5, 1, 2);
            addLine(k, "B3", 1, 0, 1);
        }
        return;
    }
    const bool sales = salesKinds().contains(k.name);
    if (TextField *code = k.c->field(sales ? "KODEC" : "KODES")) {
        k.c->setJtempo(QDate(2027, 1, 9));
        code->setText(sales ? "C01" : "S01");
        k.c->field(k.partyName)->setText(sales ? "Toko & Sons + Co" : "Toko & Sons");
        k.c->field("ALAMAT")->setText("Jl. Merdeka 1");
        k.c->field("KOTA")->setText("Bandung");
    }
    if (sales)
        k.c->field("NOTES")->clear();
    else
        k.c->field("NOTES")->setText("catatan");
    // the document each one is filled from
    for (const auto &[key, from] : {std::pair{"NO_PO", "PO2612BH-1"}, std::pair{"NO_SO", "SO2612BRG-1"},
                                    std::pair{"NO_SJ", "SJ2612BR-1"}})
        if (TextField *field = k.c->field(key))
            field->setText(from);
    if (sales) {
        putLine(k.c, goodsLine(1, "G1", 1500, 3, "ket 1"));
        putLine(k.c, goodsLine(2, "G2", 2.5, 2.5));
        putLine(k.c, goodsLine(3, "G3", 10, 1));
        return;
    }
    addLine(k.c, "B1", 1500, 3, QString("ket 1"));
    addLine(k.c, "B2", 2.5, 2.5);
    addLine(k.c, "B3", 10, 1);
}

FakeServer *startScriptedRun(QObject *owner, const QString &period, PrintRecorder *printer)
{
    auto *server = new FakeServer(owner);
    server->useForClient();
    if (!period.isEmpty())
        prefs::setValue("periode", period);
    if (printer) {
        printer->jobs = 0;
        services::setPrintService(printer);
    }
    freshRun();
    return server;
}

void endScriptedRun(FakeServer *&server)
{
    services::setPrintService(nullptr);
    delete server;
    server = nullptr;
    prefs::remove("periode");
}

void freshRun(int role)
{
    TestEnv::get().freshScope();
    ctrl<LoginController>()->role_staff = role;
    LoginController::nama_staff = QStringLiteral("budi");
    TestEnv::get().notifier.clear();
}

QStringList formKeys(const Form &form)
{
    QStringList keys;
    for (const auto &p : form)
        keys << p.first;
    return keys;
}

QStringList formValues(const Form &form)
{
    QStringList values;
    for (const auto &p : form)
        values << p.second;
    return values;
}

QString formValue(const Form &form, const QString &key)
{
    for (const auto &p : form)
        if (p.first == key)
            return p.second;
    return QStringLiteral("<missing>");
}

Row goodsLine(int id, const QString &code, const QJsonValue &harga, const QJsonValue &qty, const QString &ket)
{
    return Row{{"NO_ID", id},     {"KD_BRG", code}, {"NA_BRG", "Barang " + code},
               {"SATUAN", "pcs"}, {"KET", ket},     {"HARGA", harga},
               {"QTY", qty},      {"TOTAL", 0}};
}

void putLine(DocumentController *c, const Row &stored)
{
    c->lines()->append(c->lines()->fromStored(stored));
}

Row material(const QString &code, std::optional<QString> ket)
{
    Row r{{"NO_ID", 1}, {"KD_BHN", code}, {"NA_BHN", QStringLiteral("Nama ") + code}, {"SATUAN", "KG"}};
    if (ket)
        r.insert("NOTES", *ket);
    return r;
}

void addLine(DocumentController *c, const QString &code, double harga, double qty, std::optional<QString> ket)
{
    c->addKeranjang(material(code, ket));
    DocumentLines *lines = c->lines();
    const int i = lines->size() - 1;
    if (lines->field("HARGA") >= 0)
        lines->setAmount(i, lines->field("HARGA"), rp(harga));
    lines->setQuantity(i, lines->field("QTY"), qty);
}

Row offeredItem(const KindUnderTest &k, const QString &code, std::optional<QString> note)
{
    if (k.isMemo()) {
        Row r{{"NO_ID", 7}, {"ACNO", code}, {"NAMA", "Akun " + code}};
        if (note)
            r.insert("URAIAN", *note);
        return r;
    }
    Row r{{"NO_ID", 1}, {k.codeKey(), code}, {k.nameKey(), "Nama " + code}, {"SATUAN", "KG"}};
    if (note)
        r.insert("NOTES", *note);
    return r;
}

void addLine(const KindUnderTest &k, const QString &code, double a, double b, double fisik,
             std::optional<QString> note)
{
    k.c->addKeranjang(offeredItem(k, code, note));
    DocumentLines *lines = k.c->lines();
    const int i = lines->size() - 1;
    if (k.isMemo()) {
        lines->setAmount(i, lines->field("DEBET"), rp(a));
        lines->setAmount(i, lines->field("KREDIT"), rp(b));
        return;
    }
    lines->setQuantity(i, lines->field("QTY"), a);
    if (!k.isUse()) {
        lines->setQuantity(i, lines->field("STOCKR"), b);
        lines->setQuantity(i, lines->field("FISIK"), fisik);
    }
}
