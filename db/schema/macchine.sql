-- Catalogue database: unit sizes, section kinds, accessories, pressure drops, sheet metal,
-- labour times, drawing files, standard values and the makers' catalogue rows.
-- Column order is kept where readers address columns by position; text keys compared as the
-- program always compared them (without regard to case) are COLLATE NOCASE.

CREATE TABLE VERSIONE (
  VERSIONE TEXT NOT NULL
);

-- ---------------------------------------------------------------------------------------------
-- Catalogue of the fan makers (fan selection engines).
-- ---------------------------------------------------------------------------------------------
