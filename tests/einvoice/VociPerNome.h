#pragma once
// The invoice's values by the names of the editor's controls that show them, for tests that
// speak as the screen does ("txtCapDitta", "txtQuant07", "repImponibile0N21", "chkCodiceDest").
// DatiFatturaTest checks this table against the editor's own binding.
#include <QHash>
#include <QString>
#include <gtest/gtest.h>

#include "einvoice/DatiFattura.h"
#include "common/Text.h"
#include "einvoice/TfrmFattureXML.h"

inline const QHash<QString, int> &VociPerNome() {
  static const QHash<QString, int> voci = [] {
    using F = FatturaCampi;
    using namespace VociFattura;
    QHash<QString, int> v;
    const char *const testata[] = {
        "TipoDocumento", "Numero", "Data", "Divisa", "DenominazioneDitta", "CognomeDitta", "NomeDitta",
        "IdCodiceDitta", "CodFiscDitta", "RegimeFiscaleDitta", "IndirizzoDitta", "ComuneDitta", "CapDitta",
        "ProvDitta", "TelefonoDitta", "EmailDitta", "UfficioDitta", "NumeroREADitta", "CapitaleSociale", "SocioUnico",
        "StatoLiquidazioneDitta", "DenominazioneCliente", "CognomeCliente", "NomeCliente", "IdCodiceCliente",
        "CodFiscCliente", "PaeseCliente", "CodiceDest", "PecDest", "IndirizzoCliente", "ComuneCliente", "CapCliente",
        "ProvCliente", "NazioneCliente", "Causale", "ImportoBollo", "Beneficiario", "CondizioniPagamento",
        "ModalitaPagamento", "ImportoPagamento", "IBAN", "NumeroDDT", "DataDDT", "Annotazioni"};
    static_assert(std::size(testata) == F::PrimaLinea);
    for (int i = 0; i < F::PrimaLinea; ++i) v.insert(QStringLiteral("txt") + QLatin1String(testata[i]), i);
    const char *const colonne[] = {"txtQuant",      "txtDescBene", "txtPrezzoUni", "txtPercSconto",
                                   "txtImponibile", "txtPercIva",  "txtEsenz",     "txtPrezzoTot"};
    for (int c = 0; c < F::NumeroColonne; ++c)
      for (int n = 1; n <= F::Linee; ++n)
        v.insert(QLatin1String(colonne[c]) + DueCifre(n), F::CampoLinea(F::Colonna(c), n));
    v.insert("lblAllImponibile", F::AllImponibile);
    v.insert("lblAllImposta", F::AllImposta);
    v.insert("lblTotFattura", F::TotFattura);
    for (int r = 0; r < RiepilogoIva::Aliquote; ++r) {
      v.insert("RepEsigibilita" + DueCifre(r + 1), F::RepEsigibilita01 + r);
      v.insert("RepRife" + DueCifre(r + 1), F::RepRife01 + r);
      v.insert("repIva" + DueCifre(r + 1), RepIva01 + r);
      v.insert("repImponibile" + DueCifre(r + 1), RepImponibile01 + r);
      v.insert("repImposta" + DueCifre(r + 1), RepImposta01 + r);
    }
    for (int k = 0; k < RiepilogoIva::Nature; ++k) {
      v.insert("RepRife" + TfrmFattureXML::kSuffissiNature[k], F::RepRife00N1 + k);
      v.insert("repImponibile" + TfrmFattureXML::kSuffissiNature[k], RepNatura01 + k);
    }
    const std::pair<const char *, int> altre[] = {
        {"optDenominazioneDitta", F::FlagDenominazioneDitta}, {"optCognomeDitta", F::FlagCognomeDitta},
        {"chkDenominazioneCliente", F::FlagDenominazioneCliente}, {"chkCognomeCliente", F::FlagCognomeCliente},
        {"chkCodiceDest", F::FlagCodiceDest}, {"chkPecDest", F::FlagPecDest}, {"chkSaldata", F::FlagSaldata},
        {"lblFile01", F::File01}, {"lblFile02", F::File02}, {"lblFile03", F::File03}, {"lblDesc01", F::Desc01},
        {"lblDesc02", F::Desc02}, {"lblDesc03", F::Desc03}, {"txtCodFiscTra", CodFiscTra},
        {"txtProgressivo", Progressivo}, {"btnRiepilogo", ComandoRiepilogo}};
    for (const auto &[nome, voce] : altre) v.insert(QLatin1String(nome), voce);
    return v;
  }();
  return voci;
}

// The value a control's name stands for (a failed test when it stands for none).
inline int VoceDi(const QString &nome) {
  const int voce = VociPerNome().value(nome, -1);
  EXPECT_GE(voce, 0) << "no value is shown by " << nome.toStdString();
  return voce;
}
// The name of the control that shows a value ("" for none).
inline QString NomeDi(int voce) { return VociPerNome().key(voce); }

// The text of the value a control shows, to read or to write.
inline QString &Valore(DatiFattura &dati, const QString &nome) {
  static QString nessuno;
  QString *valore = dati.valore(VoceDi(nome));
  return valore ? *valore : nessuno;
}
// Ticks or clears a yes/no box by its name.
inline void Spunta(DatiFattura &dati, const QString &nome, bool si) {
  dati.spunta(FatturaCampi::Campo(VoceDi(nome)), si);
}
