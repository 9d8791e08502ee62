#pragma once
// The print, preview and PDF dialogs of a document shown in an editor: one small dialog
// that, when shown, completes the field being typed in the editor that opened it (so every
// print reads the field as left) and loads the company logo and, on its action button,
// fills the document's layout from the editor as it stands and prints it, shows it in the
// preview or writes it as a PDF file of the program folder. An editor's trio (and any
// single print dialog of another layout) is this base given a DocumentoStampa and one of
// the three outputs: one-line subclasses, each with Q_OBJECT, since the tests script a
// dialog by its class name.
#include <QImage>
#include <functional>

#include "report/Layout.h"
#include "report/Output.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class QFrame;

enum class Uscita { Stampa, Anteprima, Pdf };

struct DocumentoStampa {
  QString titoloStampa;  // the print dialog's caption; preview and PDF have their own
  // The layout filled from the editor as it stands, with the logo in its frame; run at
  // each click of the action button, so the footer's time is the click's.
  std::function<report::Report(const QImage &logo)> compila;
  QString filePdf;  // in the program folder
  report::PdfInfo infoPdf;
  // What the dialog's face says, when not the output's own words: its title, then its notes.
  QString volto = {};
};

class DocumentDialog : public Form {
  Q_OBJECT
public:
  // The output picks the caption (the print's is titoloStampa), the action button's text,
  // the size and the face from the dialog's one table.
  DocumentDialog(Uscita uscita, DocumentoStampa documento, QWidget *owner);

  QImage imgLogo;  // the logo in force, loaded when shown
  QFrame *shpSfondo;
  Button *btnAnnulla, *btnStampa;

  // Print: the print dialog, then close; preview: the preview window, then close; PDF:
  // the file, the question, and close unless the answer is No or the file was not written.
  void btnStampaClick();
  void btnAnnullaClick() { close(); }
  // The document's layout filled from the editor as it stands, as the action button prints it.
  report::Report documento() const { return documento_.compila(imgLogo); }

protected:
  void FormShow() override;

private:
  Uscita uscita_;
  DocumentoStampa documento_;
};

enum class EsitoPdf { NonScritto, NonAperto, Aperto };
// Writes the report as the program folder's file, replacing it; a failed write shows a
// warning, asks nothing and keeps the old file. Then asks whether to open it and, unless
// the answer is No, opens it through the shell.
EsitoPdf CreaPdfEOffriApertura(const report::PreparedReport &prepared, const QString &fileName,
                               const report::PdfInfo &info);
