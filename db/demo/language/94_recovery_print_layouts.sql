-- The printed offer's heat recovery in the modules of both lines: the note of a further module
-- (its description and price stand with the first) and the titles of its reduced sheets.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 213000, 'Descrizione e prezzo: vedere modulo %1', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 213000, 'Description and price: see module %1', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 213001, 'Descrizione: vedere modulo %1', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 213001, 'Description: see module %1', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 213002, 'Recuperatore, scheda ridotta: aria esterna ed espulsione', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 213002, 'Heat recovery, reduced sheet: outdoor and exhaust air', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 213003, 'Recuperatore, tratto dopo la divisione del pacco: uscite', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 213003, 'Heat recovery, casing piece after the split of the pack: outlets', '');
