#pragma once

class BahanController;
class QWidget;

// "Keterangan Umum" of the material form: code, name, "Jenis", "Satuan", "Type"
// and "Kodev", bound to the controller's texts.
QWidget *KeteranganUmum(BahanController *controller);
