#pragma once
// The lists of a thirty-line family's stored documents: the find dialog by ten fields
// (sorted, loads for its caller tag only) and the list of the documents whose flag
// `Saldata` holds one text (archive order, no caller tag). Both rows are the family's
// `RigaTrenta`, and a double-click loads the clicked document, read whole, with its
// position into the family's editor, as browsing does: nothing is recomputed.
#include "common/DocumentoTrentaRecord.h"
#include "engines/CallerTags.h"
#include "lists/ListDialog.h"

// The row of a document in both lists: the family's prefix, then fixed columns, so that the
// total starts 131 characters after the prefix:
//   "DDT n. 12 del 04/05/2026     Bianchi Anna ...  P.I. ...  Rif. ...  Tot. € 180,00"
template <typename Campi, std::size_t N>
RowFormat RigaTrenta(const char (&prefisso)[N]) {
  using T = TestataTrenta;
  return {prefisso,           {T::NumFatt, " del ", T::Data, 25}, "  ", {T::Cliente, 35}, "  P.I. ",
          {T::IvaCliente, 11}, "  Rif. ", {T::Riferimenti, 35},      "  Tot. € ", Campi::TotFattura};
}

struct ListeTrenta {
  ArchiveType archivio;
  RowFormat riga;
  int note, saldata;  // the family's fields after its block
  Caller editor;  // the family's editor; its tag is the one the find dialog loads for
  // The find dialog: caption, the captions of its number and customer filters, print title.
  QString captionTrova, filtroNumero, filtroCliente, titoloTrova;
  // The list by the flag: caption, print title, and the flag's text that lists a document.
  QString captionSaldata, titoloSaldata, valoreSaldata;
};

ListDialogConfig TrovaTrenta(const ListeTrenta &liste);
ListDialogConfig SaldataTrenta(const ListeTrenta &liste);
