#pragma once
// The template offers of the templates database (template.db, the offers tables), by customer,
// each with its unit rows by reference. Keys are kept whole (no packing into 16 bits), and a
// template offer without unit rows is listed with none, the later offers still following.
#include "offer/storage/TemplateOffer.h"

#include <QString>
#include <vector>

class CDBCmdBase;

namespace TemplateCatalogue {

// False and `error` when a query fails; `offers` then holds what was read before.
bool Load(CDBCmdBase& session, std::vector<TemplateOffer>& offers, QString& error);

} // namespace TemplateCatalogue
