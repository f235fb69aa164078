#pragma once
// The memorial journal and the three stock documents behind one face, so that
// behaviour they share is tested as one table over "memo", "ka" (material
// correction), "kb" (goods correction) and "pk" (material use).
#include "controller/memo_controller.h"
#include "controller/mutasibhn_controller.h"
#include "controller/mutasibrg_controller.h"
#include "controller/pakaibhn_controller.h"
#include "purchasing/purchasing_fixture.h" // freshRun, formKeys, formValues

struct JournalKind
{
    QString name;
    DocumentController *c = nullptr;
    const DocumentKind *kind = nullptr;
    TextField *notes = nullptr; // "Keterangan": KET of a journal, NOTES of a stock document
    QString listEndpoint;
    QString deleteEndpoint;
    QString itemEndpoint; // what the line search reads
    std::function<QCoro::Task<void>()> initAdd;
    std::function<QCoro::Task<void>(Row)> initEdit;
    std::function<QCoro::Task<bool>()> save;
    std::function<QCoro::Task<bool>()> edit;
    std::function<QCoro::Task<bool>(QString)> remove;
    // the form keys the server expects, written out here (not read from the code)
    QStringList headerKeys;
    QStringList lineKeys;
    QStringList updateLineKeys;

    bool isMemo() const { return name == QLatin1String("memo"); }
    bool isUse() const { return name == QLatin1String("pk"); }
    bool isGoods() const { return name == QLatin1String("kb"); }
    QString codeKey() const { return isMemo() ? "ACNO" : isGoods() ? "KD_BRG" : "KD_BHN"; }
    QString nameKey() const { return isMemo() ? "NACNO" : isGoods() ? "NA_BRG" : "NA_BHN"; }
};

inline QStringList stockHeaderKeys()
{
    return {"NO_BUKTI", "TGL", "NOTES", "TOTAL_QTY", "PER", "USRNM", "FLAG"};
}

inline JournalKind journalKind(const QString &name)
{
    JournalKind k;
    k.name = name;
    if (name == QLatin1String("memo")) {
        auto *c = ctrl<MemoController>();
        k.c = c;
        k.kind = &model_memo::kind();
        k.notes = c->ketController;
        k.listEndpoint = "tampil_memo";
        k.deleteEndpoint = "hapus_memo";
        k.itemEndpoint = "tampilacc";
        k.initAdd = [c] { return c->initData_addMemo(); };
        k.initEdit = [c](Row r) { return c->initData_editMemo(std::move(r)); };
        k.save = [c] { return c->saveMemo(); };
        k.edit = [c] { return c->editMemo(); };
        k.remove = [c](QString n) { return c->deleteMemo(std::move(n)); };
        k.headerKeys = {"NO_BUKTI", "TGL", "KET", "DEBET", "KREDIT", "PER", "USRNM", "FLAG"};
        k.lineKeys = {"REC", "NO_BUKTI", "PER", "ACNO", "NACNO", "URAIAN", "DEBET", "KREDIT", "FLAG"};
        k.updateLineKeys = k.lineKeys;
    } else if (name == QLatin1String("ka")) {
        auto *c = ctrl<MutasibhnController>();
        k.c = c;
        k.kind = &model_mutasibhn::kind();
        k.notes = c->notesController;
        k.listEndpoint = "tampil_mutasibhn";
        k.deleteEndpoint = "hapus_mutasibhn";
        k.itemEndpoint = "caribahan";
        k.initAdd = [c] { return c->initData_addMutasibhn(); };
        k.initEdit = [c](Row r) { return c->initData_editMutasibhn(std::move(r)); };
        k.save = [c] { return c->saveMutasibhn(); };
        k.edit = [c] { return c->editMutasibhn(); };
        k.remove = [c](QString n) { return c->deleteMutasibhn(std::move(n)); };
        k.headerKeys = stockHeaderKeys();
        k.lineKeys = {"REC",    "NO_BUKTI", "KD_BHN", "NA_BHN", "QTY",
                      "SATUAN", "STOCKR",   "FISIK",  "PER",    "FLAG"};
        k.updateLineKeys = k.lineKeys;
    } else if (name == QLatin1String("kb")) {
        auto *c = ctrl<MutasibrgController>();
        k.c = c;
        k.kind = &model_mutasibrg::kind();
        k.notes = c->notesController;
        k.listEndpoint = "tampil_mutasibrg";
        k.deleteEndpoint = "hapus_mutasibrg";
        k.itemEndpoint = "caribrg";
        k.initAdd = [c] { return c->initData_addMutasibrg(); };
        k.initEdit = [c](Row r) { return c->initData_editMutasibrg(std::move(r)); };
        k.save = [c] { return c->saveMutasibrg(); };
        k.edit = [c] { return c->editMutasibrg(); };
        k.remove = [c](QString n) { return c->deleteMutasibrg(std::move(n)); };
        k.headerKeys = stockHeaderKeys();
        k.lineKeys = {"REC",    "NO_BUKTI", "KD_BRG", "NA_BRG", "QTY",
                      "SATUAN", "STOCKR",   "FISIK",  "PER",    "FLAG"};
        k.updateLineKeys = k.lineKeys;
    } else {
        auto *c = ctrl<PakaibhnController>();
        k.c = c;
        k.kind = &model_pakaibhn::kind();
        k.notes = c->notesController;
        k.listEndpoint = "tampil_pakaibahan";
        k.deleteEndpoint = "hapus_pakaibhn";
        k.itemEndpoint = "caribahan";
        k.initAdd = [c] { return c->initData_addPakaibhn(); };
        k.initEdit = [c](Row r) { return c->initData_editPakaibhn(std::move(r)); };
        k.save = [c] { return c->savePakaibhn(); };
        k.edit = [c] { return c->editPakaibhn(); };
        k.remove = [c](QString n) { return c->deletePakaibhn(std::move(n)); };
        k.headerKeys = stockHeaderKeys();
        k.lineKeys = {"REC", "NO_BUKTI", "KD_BHN", "NA_BHN", "KET", "QTY", "SATUAN", "PER", "FLAG"};
        // the server's edit takes the quantity before the note
        k.updateLineKeys = {"REC", "NO_BUKTI", "KD_BHN", "NA_BHN", "QTY", "KET", "SATUAN", "PER", "FLAG"};
    }
    return k;
}

inline void addJournalKinds()
{
    QTest::addColumn<QString>("kind");
    for (const char *k : {"memo", "ka", "kb", "pk"})
        QTest::newRow(k) << QString::fromLatin1(k);
}

// an account, a material or a goods item as the line search offers it
inline Row offeredItem(const JournalKind &k, const QString &code, std::optional<QString> note = std::nullopt)
{
    if (k.isMemo()) {
        Row r{{"NO_ID", 7}, {"ACNO", code}, {"NAMA", "Akun " + code}};
        if (note)
            r.insert("URAIAN", *note);
        return r;
    }
    const QString c = k.isGoods() ? "KD_BRG" : "KD_BHN";
    const QString n = k.isGoods() ? "NA_BRG" : "NA_BHN";
    Row r{{"NO_ID", 1}, {c, code}, {n, "Nama " + code}, {"SATUAN", "KG"}};
    if (note)
        r.insert("NOTES", *note);
    return r;
}

// A line added as the form adds one, then its numbers typed: the debit and
// credit of a journal line; the quantity (and for corrections the recorded
// and counted stock) of a stock line.
inline void addLine(const JournalKind &k, const QString &code, double a, double b = 0, double fisik = 0,
                    std::optional<QString> note = std::nullopt)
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


