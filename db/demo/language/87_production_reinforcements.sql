-- Demo texts: the base-frame reinforcements of the production control panel and the base-frame menu of the production drawing; the command that applies edited section lengths; the menu line of an end wall without panels; cut-outs dropped by an omega edit.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 25855, 'Aggiungi rinforzo orizzontale', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 25865, 'Aggiungi rinforzo verticale', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 172522, 'Rinforzi basamento', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 172523, 'Elimina rinforzo', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 25855, 'Add horizontal reinforcement', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 25865, 'Add vertical reinforcement', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 172522, 'Base-frame reinforcements', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 172523, 'Delete reinforcement', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 172524, 'Applica modifiche lunghezza', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 172524, 'Apply length changes', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 25915, 'Modulo %1, parete senza pannelli: %2 x %3 mm', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 25915, 'Module %1, wall without panels: %2 x %3 mm', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 172525, '%1 lavorazioni non stanno più nel loro pannello e sono state tolte.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 172525, '%1 cut-outs no longer fit their panel and were removed.', '');
