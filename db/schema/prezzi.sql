-- Price database: price list, panels, discounts, multipliers. Column order is kept where
-- readers address columns by position.

-- The price list. Positions read by the program: 2 code, 3 description, 4 price, 6 weight per
-- piece, 7-8 values, 9 article code, 10 bill-of-materials type (a text id; < 1 no row),
-- 12 extra text, 13 subgroup / price id.
CREATE TABLE PREZZI (
  IDPREZZO INTEGER PRIMARY KEY,
  CODINTERNO TEXT NOT NULL COLLATE NOCASE,
  DESCRIZIONE TEXT NOT NULL DEFAULT '',
  PREZZO NUMERIC NOT NULL DEFAULT 0,
  UM TEXT NOT NULL DEFAULT 'NR',
  PESO REAL NOT NULL DEFAULT 0,
  VAL1 REAL NOT NULL DEFAULT 0,
  VAL2 REAL NOT NULL DEFAULT 0,
  CODARTICOLO TEXT NOT NULL DEFAULT '',
  TIPODISTINTA INTEGER NOT NULL DEFAULT 0,
  FORNITORE TEXT NOT NULL DEFAULT '',
  TESTOEXTRA TEXT NOT NULL DEFAULT '',
  IDSOTTOGRUPPO INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX CODINTERNO ON PREZZI (CODINTERNO);

CREATE TABLE VERSIONE (
  VERSIONE TEXT NOT NULL
);
