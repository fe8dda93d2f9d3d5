-- Glossary: priced text items sold with a unit (control panel, commissioning, transport...),
-- picked into the price sheet of an offer. Columns in the order the picker's grid shows them:
-- key, description (the sort column), price in euro with its cents, rich text of the item.

CREATE TABLE GLOSSARIO (
  IDGLOSSARIO @AUTOKEY@,
  DESCRIZIONE VARCHAR(255) NOT NULL DEFAULT '',
  PREZZO NUMERIC(19,4) NOT NULL DEFAULT 0,
  TESTO TEXT
);
CREATE INDEX GLOSSARIO_DESCRIZIONE ON GLOSSARIO (DESCRIZIONE);
