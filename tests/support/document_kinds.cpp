#include "support/document_kinds.h"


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

} // namespace

KindUnderTest kindUnderTest(const QString &name)
{
    KindUnderTest k;
    k.name = name;
    if (name == QLatin1String("po")) {
        using C = PobahanController;
        bindOperations(k, ctrl<C>(), &C::initData_addPobahan, &C::initData_editPobahan, &C::savePobahan,
                       &C::editPobahan, &C::deletePobahan);
        k.kind = &model_pobahan::kind();
        k.listEndpoint = "tampil_po_bahan";
        k.deleteEndpoint = "hapus_po_bahan";
        k.itemEndpoint = "caribahan";
        k.headerTable = k.countTable = "po";
        k.detailTable = "pod";
        k.headerInsert = "tambah_header_po_bahan";
        k.lineInsert = "tambah_detail_po_bahan";
        k.headerUpdate = "edit_header_po_bahan";
        k.lineInsertOnUpdate = k.lineInsert;
        k.partyName = "NAMAS";
        k.headerKeys = partyHeaderKeys("KODES", "NAMAS");
        k.lineKeys = k.updateLineKeys = itemLineKeys;
    } else if (name == QLatin1String("tr")) {
        using C = TerimabhnController;
        bindOperations(k, ctrl<C>(), &C::initData_addTerimabhn, &C::initData_editTerimabhn, &C::saveTerimabhn,
                       &C::editTerimabhn, &C::deleteTerimabhn);
        k.kind = &model_terimabhn::kind();
        k.listEndpoint = "tampil_terimabahan";
        k.deleteEndpoint = "hapus_terimabhn";
        k.itemEndpoint = "caribahan";
        k.headerTable = k.countTable = "stocka";
        k.detailTable = "terimad";
        k.headerInsert = "tambah_header_terimabahan";
        k.lineInsert = "tambah_detail_terimabahan";
        k.headerUpdate = "edit_header_terimabahan";
        k.lineInsertOnUpdate = k.lineInsert;
        k.notes = k.c->field("NOTES");
        k.priced = false;
        k.headerKeys = stockHeaderKeys;
        k.lineKeys = {"REC", "NO_BUKTI", "KD_BHN", "NA_BHN", "KET", "QTY", "SATUAN", "PER", "FLAG"};
        // the server's edit takes the quantity before the note
        k.updateLineKeys = {"REC", "NO_BUKTI", "KD_BHN", "NA_BHN", "QTY", "KET", "SATUAN", "PER", "FLAG"};
    } else if (name == QLatin1String("bl")) {
        using C = BelibahanController;
        bindOperations(k, ctrl<C>(), &C::initData_addBelibahan, &C::initData_editBelibahan, &C::saveBelibahan,
                       &C::editBelibahan, &C::deleteBelibahan);
        k.kind = &model_belibahan::kind();
        k.listEndpoint = "tampil_beli_bahan";
        k.deleteEndpoint = "hapus_beli_bahan";
        k.headerTable = k.countTable = "beli";
        k.detailTable = "belid";
        k.headerInsert = "tambah_header_beli_bahan";
        k.lineInsert = "tambah_detail_beli_bahan";
        k.headerUpdate = "edit_header_beli_bahan";
        k.lineInsertOnUpdate = k.lineInsert;
        k.partyName = "NAMAS";
        k.headerKeys = partyHeaderKeys("KODES", "NAMAS", "NO_PO");
        k.lineKeys = k.updateLineKeys = itemLineKeys;
    } else if (name == QLatin1String("so")) {
        using C = SoController;
        bindOperations(k, ctrl<C>(), &C::initData_addSo, &C::initData_editSo, &C::saveSo, &C::editSo,
                       &C::deleteSo);
        k.kind = &model_so::kind();
        k.listEndpoint = "tampil_so";
        k.deleteEndpoint = "hapus_so";
        k.itemEndpoint = "caribrg";
        k.headerTable = k.countTable = "so";
        k.detailTable = "sod";
        k.headerInsert = "tambah_header_so";
        k.lineInsert = "tambah_detail_so";
        k.headerUpdate = "edit_header_so";
        k.lineInsertOnUpdate = k.lineInsert;
        k.partyName = "NAMAC";
        k.headerKeys = partyHeaderKeys("KODEC", "NAMAC");
        k.lineKeys = k.updateLineKeys = goodsLineKeys;
    } else if (name == QLatin1String("sj")) {
        using C = SuratController;
        bindOperations(k, ctrl<C>(), &C::initData_addSurat, &C::initData_editSurat, &C::saveSurat,
                       &C::editSurat, &C::deleteSurat);
        k.kind = &model_surat::kind();
        k.listEndpoint = "tampil_surat_jalan";
        k.deleteEndpoint = "hapus_surat_jalan";
        k.headerTable = k.countTable = "surat";
        k.detailTable = "suratd";
        k.headerInsert = "tambah_header_surat_jalan";
        k.lineInsert = "tambah_detail_surat_jalan";
        k.headerUpdate = "edit_header_surat";
        // the delivery note's edit endpoints have no "_jalan"
        k.lineInsertOnUpdate = "tambah_detail_surat";
        k.partyName = "NAMAC";
        k.headerKeys = partyHeaderKeys("KODEC", "NAMAC", "NO_SO");
        k.lineKeys = k.updateLineKeys = goodsLineKeys;
    } else if (name == QLatin1String("jl")) {
        using C = JualController;
        bindOperations(k, ctrl<C>(), &C::initData_addJual, &C::initData_editJual, &C::saveJual, &C::editJual,
                       &C::deleteJual);
        k.kind = &model_jual::kind();
        k.listEndpoint = "tampil_jual";
        k.deleteEndpoint = "hapus_jual";
        k.headerTable = k.countTable = "jual";
        k.detailTable = "juald";
        k.headerInsert = "tambah_header_jual";
        k.lineInsert = "tambah_detail_jual";
        k.headerUpdate = "edit_header_jual";
        k.lineInsertOnUpdate = k.lineInsert;
        k.partyName = "NAMAC";
        k.headerKeys = partyHeaderKeys("KODEC", "NAMAC", "NO_SJ");
        k.lineKeys = k.updateLineKeys = goodsLineKeys;
    } else if (name == QLatin1String("memo")) {
        using C = MemoController;
        bindOperations(k, ctrl<C>(), &C::initData_addMemo, &C::initData_editMemo, &C::saveMemo, &C::editMemo,
                       &C::deleteMemo);
        k.kind = &model_memo::kind();
        k.notes = k.c->field("KET");
        k.listEndpoint = "tampil_memo";
        k.deleteEndpoint = "hapus_memo";
        k.itemEndpoint = "tampilacc";
        k.headerTable = k.countTable = "memo";
        k.detailTable = "memod";
        k.headerInsert = "tambah_header_memo";
        k.lineInsert = "tambah_detail_memo";
        k.headerUpdate = "edit_header_memo";
        k.lineInsertOnUpdate = k.lineInsert;
        k.headerKeys = {"NO_BUKTI", "TGL", "KET", "DEBET", "KREDIT", "PER", "USRNM", "FLAG"};
        k.lineKeys = k.updateLineKeys = {"REC",    "NO_BUKTI", "PER",    "ACNO", "NACNO",
                                         "URAIAN", "DEBET",    "KREDIT", "FLAG"};
    } else if (name == QLatin1String("ka")) {
        using C = MutasibhnController;
        bindOperations(k, ctrl<C>(), &C::initData_addMutasibhn, &C::initData_editMutasibhn, &C::saveMutasibhn,
                       &C::editMutasibhn, &C::deleteMutasibhn);
        k.kind = &model_mutasibhn::kind();
        k.notes = k.c->field("NOTES");
        k.listEndpoint = "tampil_mutasibhn";
        k.deleteEndpoint = "hapus_mutasibhn";
        k.itemEndpoint = "caribahan";
        k.headerTable = k.countTable = "stocka";
        k.detailTable = "stockad";
        k.headerInsert = "tambah_header_mutasibhn";
        k.lineInsert = "tambah_detail_mutasibhn";
        k.headerUpdate = "edit_header_mutasibhn";
        k.lineInsertOnUpdate = k.lineInsert;
        k.headerKeys = stockHeaderKeys;
        k.lineKeys = k.updateLineKeys = {"REC",    "NO_BUKTI", "KD_BHN", "NA_BHN", "QTY",
                                         "SATUAN", "STOCKR",   "FISIK",  "PER",    "FLAG"};
    } else if (name == QLatin1String("kb")) {
        using C = MutasibrgController;
        bindOperations(k, ctrl<C>(), &C::initData_addMutasibrg, &C::initData_editMutasibrg, &C::saveMutasibrg,
                       &C::editMutasibrg, &C::deleteMutasibrg);
        k.kind = &model_mutasibrg::kind();
        k.notes = k.c->field("NOTES");
        k.listEndpoint = "tampil_mutasibrg";
        k.deleteEndpoint = "hapus_mutasibrg";
        k.itemEndpoint = "caribrg";
        k.headerTable = k.countTable = "stockb";
        k.detailTable = "stockbd";
        k.headerInsert = "tambah_header_mutasibrg";
        k.lineInsert = "tambah_detail_mutasibrg";
        k.headerUpdate = "edit_header_mutasibrg";
        k.lineInsertOnUpdate = k.lineInsert;
        k.headerKeys = stockHeaderKeys;
        k.lineKeys = k.updateLineKeys = {"REC",    "NO_BUKTI", "KD_BRG", "NA_BRG", "QTY",
                                         "SATUAN", "STOCKR",   "FISIK",  "PER",    "FLAG"};
    } else if (name == QLatin1String("pk")) {
        using C = PakaibhnController;
        bindOperations(k, ctrl<C>(), &C::initData_addPakaibhn, &C::initData_editPakaibhn, &C::savePakaibhn,
                       &C::editPakaibhn, &C::deletePakaibhn);
        k.kind = &model_pakaibhn::kind();
        k.notes = k.c->field("NOTES");
        k.listEndpoint = "tampil_pakaibahan";
        k.deleteEndpoint = "hapus_pakaibhn";
        k.itemEndpoint = "caribahan";
        k.headerTable = k.countTable = "stocka";
        k.detailTable = "pakaid";
        k.headerInsert = "tambah_header_pakaibahan";
        k.lineInsert = "tambah_detail_pakaibahan";
        k.headerUpdate = "edit_header_pakaibahan";
        k.lineInsertOnUpdate = k.lineInsert;
        k.headerKeys = stockHeaderKeys;
        k.lineKeys = {"REC", "NO_BUKTI", "KD_BHN", "NA_BHN", "KET", "QTY", "SATUAN", "PER", "FLAG"};
        // the server's edit takes the quantity before the note
        k.updateLineKeys = {"REC", "NO_BUKTI", "KD_BHN", "NA_BHN", "QTY", "KET", "SATUAN", "PER", "FLAG"};
    } else if (name == QLatin1String("hutbahan")) {
        using C = HutbahanController;
        bindOperations(k, ctrl<C>(), &C::initData_addHutbahan, &C::initData_editHutbahan, &C::saveHutbahan,
                       &C::editHutbahan, &C::deleteHutbahan);
        k.listEndpoint = "tampil_hut_bahan";
        k.deleteEndpoint = "hapus_hut_bahan";
        k.headerTable = k.countTable = "hut";
        k.detailTable = "hutd";
        k.notes = k.c->field("NOTES");
        k.partyName = "NAMAS";
        k.headerKeys = {"NO_BUKTI", "TGL",   "PER",   "KODES", "NAMAS", "ALAMAT",
                        "KOTA",     "NOTES", "BAYAR", "TOTAL", "FLAG",  "USRNM"};
        k.lineKeys = k.updateLineKeys = {"REC", "NO_BUKTI", "NO_BELI", "NOTES", "TOTAL", "BAYAR", "FLAG", "PER"};
    } else if (name == QLatin1String("piu")) {
        using C = PiuController;
        bindOperations(k, ctrl<C>(), &C::initData_addPiu, &C::initData_editPiu, &C::savePiu, &C::editPiu,
                       &C::deletePiu);
        k.listEndpoint = "tampil_piu";
        k.deleteEndpoint = "hapus_piu";
        k.headerTable = k.countTable = "piu";
        k.detailTable = "piud";
        k.notes = k.c->field("NOTES");
        k.partyName = "NAMAC";
        k.headerKeys = {"NO_BUKTI", "TGL",   "PER",   "KODEC", "NAMAC", "ALAMAT",
                        "KOTA",     "NOTES", "BAYAR", "TOTAL", "FLAG",  "USRNM"};
        k.lineKeys = k.updateLineKeys = {"REC", "NO_BUKTI", "NO_JUAL", "NOTES", "TOTAL", "BAYAR", "FLAG", "PER"};
    } else {
        qFatal("no such document kind: %s", qPrintable(name));
    }
    return k;
}

void fillForm(const KindUnderTest &k, const QString &number)
{
    k.c->nobuktiController->setText(number);
    k.c->setTgl(QDate(2026, 12, 10));
    k.c->lines()->clear();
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
        lines->setNumber(i, lines->field("HARGA"), harga);
    lines->setNumber(i, lines->field("QTY"), qty);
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
        lines->setNumber(i, lines->field("DEBET"), a);
        lines->setNumber(i, lines->field("KREDIT"), b);
        return;
    }
    lines->setNumber(i, lines->field("QTY"), a);
    if (!k.isUse()) {
        lines->setNumber(i, lines->field("STOCKR"), b);
        lines->setNumber(i, lines->field("FISIK"), fisik);
    }
}
