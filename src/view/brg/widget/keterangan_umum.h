#pragma once

class BrgController;
class QWidget;

// "Keterangan Umum" of the goods form: code, name, "Jenis", "Satuan", "Type"
// and "Kodev", bound to the controller's texts.
QWidget *KeteranganUmum(BrgController *controller);
