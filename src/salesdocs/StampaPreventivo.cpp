/*
 * Four print-only dialogs, one for each side of the 50-line quote and of the transport document.
 * Each one hands DocumentDialog a caption and a lambda. The lambda fills the page from the
 * matching editor instance in formeDocumenti(), so what prints is whatever that editor's controls
 * hold when the lambda runs.
 */
#include "salesdocs/StampaPreventivo.h"

#include "common/Clock.h"
#include "reports/FronteDDT.h"
#include "reports/FrontePreventivo.h"
#include "reports/RetroDocumento.h"
#include "salesdocs/FormeDocumenti.h"
#include "salesdocs/TfrmDDT.h"
#include "salesdocs/TfrmPreventivi.h"

namespace {
// A side printed only (no preview, no PDF): its dialog's caption and its page filled from
// the editor's instance.
DocumentoStampa Lato(const char *caption, std::function<report::Report(const QImage &logo)> compila) {
  // The caption goes through Latin-1, so it must hold only Latin-1 characters; the last two
  // members are left empty.
  return {QString::fromLatin1(caption), std::move(compila), QString(), {}};
}
}  // namespace

TfrmStampaPreventivo_Fronte::TfrmStampaPreventivo_Fronte(QWidget *owner)
    : DocumentDialog(Uscita::Stampa, Lato(" Stampa preventivo (fronte)", [](const QImage &logo) {
                       // Clock::now() is read inside the lambda, so the page carries the time it
                       // was filled, not the time the dialog was built.
                       return FrontePreventivo::Compila(*formeDocumenti().frmPreventivi, logo, Clock::now());
                     }),
                     owner) {}

TfrmStampaPreventivo_Retro::TfrmStampaPreventivo_Retro(QWidget *owner)
    : DocumentDialog(Uscita::Stampa, Lato(" Stampa preventivo (retro)", [](const QImage &) {
                       // Back pages ignore the logo argument and pass only their title and the
                       // editor.
                       return RetroDocumento::Compila(QStringLiteral("Preventivo di vendita RETRO"),
                                                      *formeDocumenti().frmPreventivi);
                     }),
                     owner) {}

TfrmStampaDDT_Fronte::TfrmStampaDDT_Fronte(QWidget *owner)
    : DocumentDialog(Uscita::Stampa, Lato(" Stampa DDT (fronte)", [](const QImage &logo) {
                       return FronteDDT::Compila(*formeDocumenti().frmDDT, logo, Clock::now());
                     }),
                     owner) {}

TfrmStampaDDT_Retro::TfrmStampaDDT_Retro(QWidget *owner)
    : DocumentDialog(Uscita::Stampa, Lato(" Stampa DDT (retro)", [](const QImage &) {
                       return RetroDocumento::Compila(QStringLiteral("DDT Retro"), *formeDocumenti().frmDDT);
                     }),
                     owner) {}
