#include <einvoice/FatturaXml.h>
