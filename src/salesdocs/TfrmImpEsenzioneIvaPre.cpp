/*
 * NaturaPerLinea is one nature-picker configuration shared by the quote and DDT pickers, which
 * differ only in the editor getter and tag prefix.
 */
#include "salesdocs/TfrmImpEsenzioneIvaPre.h"

#include "common/DocumentoVenditaRecord.h"
#include "common/TabelleCodici.h"
#include "salesdocs/FormeDocumenti.h"

namespace {
const QString kCaption = QString::fromUtf8(" Tabella natura non imponibilità IVA");

// These are getters rather than stored pointers, so the editor instance is looked up each time the
// picker calls them, not at construction.
QWidget *Preventivi() { return formeDocumenti().frmPreventivi.form(); }
QWidget *DDT() { return formeDocumenti().frmDDT.form(); }
}  // namespace

CodeTableConfig NaturaPerLinea(QWidget *(*editor)(), const QString &tagPrefix) {
  // kCaption.mid(1) drops the leading space for the second title; txtEsenz is listed before
  // txtPercIva, which is emptied.
  return {kCaption,
          TabelleCodici::Righe(TabelleCodici::Tabella::NaturaIva),
          14,
          700,
          kCaption.mid(1),
          TargetsPerLine(tagPrefix, editor, DocumentoVenditaCampi::Linee,
                         {{QStringLiteral("txtEsenz"), CodeWrite::PrefixAsIs, 4},
                          {QStringLiteral("txtPercIva"), CodeWrite::Empty}})};
}

TfrmImpEsenzioneIvaPre::TfrmImpEsenzioneIvaPre(QWidget *owner)
    : CodeTablePicker(NaturaPerLinea(Preventivi, QStringLiteral("esenz_preventivi_")), owner) {}

TfrmImpEsenzioneIvaDDT::TfrmImpEsenzioneIvaDDT(QWidget *owner)
    : CodeTablePicker(NaturaPerLinea(DDT, QStringLiteral("esenz_ddt_")), owner) {}
