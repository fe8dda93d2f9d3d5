-- Demo archive: what the status bar says after the full recalculation added or removed
-- inspections and junctions.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 71010, 'Sezioni ispezione aggiunte: %1 (una sezione vicina richiede accesso)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 71011, 'Sezioni ispezione automatiche rimosse: %1 (nessuna sezione le richiede più)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 71012, 'Sezioni giunzione aggiunte: %1 (moduli di trasporto, recuperatori, tunnel o umidificatori)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 71013, 'Sezioni giunzione automatiche rimosse: %1 (non più necessarie)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 71010, 'Inspection sections added: %1 (a neighbouring section needs access)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 71011, 'Automatic inspection sections removed: %1 (no section needs them any more)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 71012, 'Junction sections added: %1 (transport modules, heat recovery, tunnels or humidifiers)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 71013, 'Automatic junction sections removed: %1 (no longer needed)');
