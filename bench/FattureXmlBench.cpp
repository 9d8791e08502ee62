// A year of e-invoice files: 250 invoices of ten goods lines, each made as a
// person makes it in the invoice editor ("Controlla dati inseriti", then "Crea file XML"
// into a chosen path), against plain writes of the same files' bytes in the same run: the
// counter "x_plain_write" is the time of one year divided by the time of writing its
// files plainly. Runs on the offscreen platform unless another one is asked for.
#include "BenchApplication.h"
#include "app/Forms.h"
#include "common/ProgramFolder.h"
#include "einvoice/TfrmFattureXML.h"
#include "ui/Services.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

constexpr int kInvoices = 250, kLines = 10;

// Every box answered OK; the save dialog answers the path of the invoice being written.
class Answers : public MessageService, public FileDialogService {
public:
  QString path;
  QString last;
  MessageAnswer show(MessageKind, const QString &text) override {
    if (last.isEmpty()) last = text;
    return MessageAnswer::Ok;
  }
  QString openFile(QWidget *, const QString &, const QString &) override { return {}; }
  QString saveFile(QWidget *, const QString &, const QString &, const QString &, const QString &) override {
    return path;
  }
};

// The program folder holding the files the program ships with.
void CopyShippedFiles(const QString &folder) {
  const QDir shipped(QStringLiteral(VELMORA_DIST_FOLDER));
  for (const QString &name : shipped.entryList(QDir::Files))
    QFile::copy(shipped.filePath(name), QDir(folder).filePath(name));
}

// The issuer and the customer, as the invoice tests' realistic invoice has them.
void Header(TfrmFattureXML &f) {
  f.AzzeraScheda();
  f.txtData->setText("05/03/2026");
  f.optDenominazioneDitta->setChecked(true);
  f.txtDenominazioneDitta->setText("Officina Rossi & Figli");
  f.txtIdCodiceDitta->setText("01234567890");
  f.txtCodFiscDitta->setText("01234567890");
  f.txtRegimeFiscaleDitta->setText("RF01 - Regime Ordinario");
  f.txtIndirizzoDitta->setText("Via Roma 1");
  f.txtCapDitta->setText("00100");
  f.txtComuneDitta->setText("Roma");
  f.txtProvDitta->setText("RM - Roma");
  f.chkDenominazioneCliente->setChecked(true);
  f.chkCognomeCliente->setChecked(false);
  f.txtDenominazioneCliente->setText("Bianchi Srl");
  f.txtIdCodiceCliente->setText("09876543210");
  f.chkCodiceDest->setChecked(true);
  f.chkPecDest->setChecked(false);
  f.txtCodiceDest->setText("ABC1234");
  f.txtIndirizzoCliente->setText("Corso Como 5");
  f.txtCapCliente->setText("20100");
  f.txtComuneCliente->setText("Milano");
  f.txtProvCliente->setText("MI");
}

// Invoice n: its number, and ten lines whose quantities and prices change with it.
void Invoice(TfrmFattureXML &f, int n) {
  f.txtNumero->setText(QStringLiteral("%1").arg(n, 5, 10, QChar('0')));
  for (int l = 1; l <= kLines; ++l) {
    const TfrmFattureXML::Linea &line = f.linea(l);
    line.txtQuant->setText(QString::number(1 + (n + l) % 7));
    line.txtDescBene->setText(QStringLiteral("Ricambio %1 per tagliando").arg(l));
    line.txtPrezzoUni->setText(QStringLiteral("%1,%2").arg(10 + (n * l) % 90).arg((n + l) % 100, 2, 10, QChar('0')));
    line.txtPercIva->setText(QStringLiteral("22,00"));
  }
}

void WriteAYearOfInvoiceFiles(benchmark::State &state) {
  Application();
  QTemporaryDir folder;
  ProgramFolder::setForTests(folder.path());
  CopyShippedFiles(folder.path());
  Answers answers;
  const Services previous = installServices(
      {&answers, services().modal, &answers, services().shell, services().sound, services().input});
  {
    Forms globalForms;
    TfrmFattureXML &f = *globalForms.frmFattureXML;
    f.show();
    Header(f);
    const QDir out(folder.path());
    qint64 written = 0;
    QElapsedTimer year;
    year.start();
    for (auto _ : state) {
      written = 0;
      for (int n = 1; n <= kInvoices; ++n) {
        Invoice(f, n);
        answers.path = out.filePath(QStringLiteral("fattura%1.xml").arg(n));
        f.btnSezioneBlu_05Click();
        f.btnControlloDatiClick();
        f.btnCreaXMLClick();
        written += QFileInfo(answers.path).size();
      }
    }
    const double yearNs = double(year.nsecsElapsed()) / double(state.iterations());
    if (written < kInvoices * 1000) state.SkipWithError(qPrintable("the files were not written: " + answers.last));
    // The same bytes written plainly, one file per invoice, the best of five.
    QFile first(out.filePath(QStringLiteral("fattura1.xml")));
    const QByteArray bytes = first.open(QIODevice::ReadOnly) ? first.readAll() : QByteArray();
    double plainNs = 0;
    for (int run = 0; run < 5; ++run) {
      QElapsedTimer timer;
      timer.start();
      for (int n = 1; n <= kInvoices; ++n) {
        QFile plain(out.filePath(QStringLiteral("plain%1.xml").arg(n)));
        if (plain.open(QIODevice::WriteOnly)) plain.write(bytes);
      }
      const double ns = double(timer.nsecsElapsed());
      plainNs = run == 0 ? ns : std::min(plainNs, ns);
    }
    state.counters["x_plain_write"] = yearNs / plainNs;
    state.counters["plain_ms"] = plainNs / 1e6;
    state.SetItemsProcessed(state.iterations() * kInvoices);
  }
  installServices(previous);
}

}  // namespace

BENCHMARK(WriteAYearOfInvoiceFiles)->Unit(benchmark::kMillisecond)->Iterations(3);
