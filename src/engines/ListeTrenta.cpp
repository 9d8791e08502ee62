/*
 * Turns a thirty-line family's ListeTrenta table into the settings of its two list dialogs: the
 * find dialog, built field by field here, and the list by the flag, built from the shared
 * follow-up settings.
 */
#include "engines/ListeTrenta.h"

#include "engines/FollowUpList.h"

// Ten filters, each with its editor field, caption and record field; the number's and customer's
// captions and the note's field come from the family, the others are fixed.
ListDialogConfig TrovaTrenta(const ListeTrenta &liste) {
  using T = TestataTrenta;
  return {liste.captionTrova,
          liste.archivio,
          liste.riga,
          {{"txtNumFatt", liste.filtroNumero, T::NumFatt},
           {"txtData", "Data emissione (gg/mm/aaaa):", T::Data},
           {"txtCliente", liste.filtroCliente, T::Cliente},
           {"txtViaCliente", "Via e numero civico:", T::ViaCliente},
           {"txtCittaCliente", QString::fromUtf8("Città:"), T::CittaCliente},
           {"txtPagamento", "Pagamento:", T::Pagamento},
           {"txtIvaCliente", "Partita IVA:", T::IvaCliente},
           {"txtCodFiscCliente", "Codice fiscale:", T::CodFiscCliente},
           {"txtRiferimenti", "Riferimenti:", T::Riferimenti},
           {"txtNote", "Note:", liste.note}},
          {},
          "Il presente elenco contiene ",
          liste.titoloTrova,
          LoaderFor(liste.archivio, {{liste.editor, {}}})};
}

ListDialogConfig SaldataTrenta(const ListeTrenta &liste) {
  ListDialogConfig config = FollowUpConfig({liste.captionSaldata, liste.archivio, liste.riga, liste.saldata,
                                            liste.titoloSaldata, liste.editor.instance, liste.valoreSaldata});
  // The flag's list shows documents in archive order, whatever order FollowUpConfig set.
  config.order = RowOrder::Archive;
  return config;
}
