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

-- Plug fans that the fan selection completes from the catalogue (read by column position
-- 1 to 19 and 25 to 27, and by the names CODE, DESCR, ATTIVO, KFACTOR and PSF): designation,
-- type, product code, installation height, length and width (mm), outlet opening (mm), impeller
-- diameter (mm), weight (kg), motor power (kW), drawing block variant, may be offered, catalogue
-- value, start-up time (s), motor maximum frequency (Hz), temperature range (°C), motor text,
-- supply text, maximum speed (rpm), current (A), maker, note, active, flow-grid accessory code,
-- nozzle K factor (q [m³/h] = K √Δp [Pa]) and nozzle pressure at the best point (Pa).
CREATE TABLE [VENTILATORI EBM] (
  IDVENTILATORE INTEGER PRIMARY KEY,
  DESCR TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  TIPO TEXT NOT NULL DEFAULT '',
  CODE TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  ALTEZZA INTEGER NOT NULL DEFAULT 0,
  LUNGHEZZA INTEGER NOT NULL DEFAULT 0,
  LARGHEZZA INTEGER NOT NULL DEFAULT 0,
  BOCCA INTEGER NOT NULL DEFAULT 0,
  DIAMETRO INTEGER NOT NULL DEFAULT 0,
  PESO REAL NOT NULL DEFAULT 0,
  POTMOTORE REAL NOT NULL DEFAULT 0,
  TIPOBLOCCO INTEGER NOT NULL DEFAULT 0,
  OFFERTA INTEGER NOT NULL DEFAULT 1,
  VALORECATALOGO REAL NOT NULL DEFAULT 0,
  TEMPOAVVIO REAL NOT NULL DEFAULT 0,
  FREQMAXMOTORE INTEGER NOT NULL DEFAULT 0,
  CAMPOTEMPERATURA INTEGER NOT NULL DEFAULT 0,
  MOTORE TEXT NOT NULL DEFAULT '',
  ALIMENTAZIONE TEXT NOT NULL DEFAULT '',
  GIRIMAX INTEGER NOT NULL DEFAULT 0,
  CORRENTE REAL NOT NULL DEFAULT 0,
  MARCA TEXT NOT NULL DEFAULT '',
  NOTE TEXT NOT NULL DEFAULT '',
  ATTIVO INTEGER NOT NULL DEFAULT 1,
  CODICEGRIGLIA TEXT NOT NULL DEFAULT '',
  KFACTOR REAL NOT NULL DEFAULT 0,
  PSF REAL NOT NULL DEFAULT 0
);
CREATE INDEX VENTILATORI_EBM_CODE ON [VENTILATORI EBM] (CODE);
CREATE INDEX VENTILATORI_EBM_DESCR ON [VENTILATORI EBM] (DESCR);

-- Motors of the belt-driven fans (read by position 1 to 23, joined with SLITTE on IDSLITTA, and by
-- the names DITTA, POLI and KW): designation, rated power (kW), poles ("4", or "4/8" for two
-- speeds), power of the second speed (kW), nominal speeds (rpm), motor maker, price code, motor
-- type (0 two poles, 1 four, 2 six, 6 eight; 3, 4, 5, 7 two speeds), weight (kg), frame size,
-- currents (A), mounting, spare value, power factor, shaft diameter (mm), shaft height (mm),
-- efficiency class, motor efficiency and drive efficiency (fractions, 0 when not given).
CREATE TABLE MOTORI (
  IDMOTORE INTEGER PRIMARY KEY,
  DESCR TEXT NOT NULL DEFAULT '',
  KW REAL NOT NULL DEFAULT 0,
  POLI TEXT NOT NULL DEFAULT '',
  KW2 REAL NOT NULL DEFAULT 0,
  GIRI INTEGER NOT NULL DEFAULT 0,
  GIRI2 INTEGER NOT NULL DEFAULT 0,
  DITTA INTEGER NOT NULL DEFAULT 1,
  CODICEPREZZO TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  TIPO INTEGER NOT NULL DEFAULT 0,
  PESO REAL NOT NULL DEFAULT 0,
  GRANDEZZA INTEGER NOT NULL DEFAULT 0,
  CORRENTE REAL NOT NULL DEFAULT 0,
  CORRENTE2 REAL NOT NULL DEFAULT 0,
  FORMA TEXT NOT NULL DEFAULT '',
  VALORE16 INTEGER NOT NULL DEFAULT 0,
  COSFI REAL NOT NULL DEFAULT 0,
  DIAMETROALBERO REAL NOT NULL DEFAULT 0,
  ALTEZZAASSE REAL NOT NULL DEFAULT 0,
  CLASSE TEXT NOT NULL DEFAULT '',
  RENDIMENTO REAL NOT NULL DEFAULT 0,
  RENDTRASMISSIONE REAL NOT NULL DEFAULT 0,
  IDSLITTA INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX MOTORI_DITTA_POLI_KW ON MOTORI (DITTA, POLI, KW);

-- Slide rails of the motors: base and height (mm), price code, weight (kg), length (mm).
CREATE TABLE SLITTE (
  IDSLITTA INTEGER PRIMARY KEY,
  BASE INTEGER NOT NULL DEFAULT 0,
  ALTEZZA INTEGER NOT NULL DEFAULT 0,
  CODICEPREZZO TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  PESO REAL NOT NULL DEFAULT 0,
  LUNGHEZZA INTEGER NOT NULL DEFAULT 0
);
