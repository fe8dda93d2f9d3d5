-- Demo texts: the base-frame reinforcements of the production control panel and the base-frame menu of the production drawing.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 25855, 'Aggiungi rinforzo orizzontale', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 25865, 'Aggiungi rinforzo verticale', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 172522, 'Rinforzi basamento', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 172523, 'Elimina rinforzo', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 25855, 'Add horizontal reinforcement', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 25865, 'Add vertical reinforcement', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 172522, 'Base-frame reinforcements', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 172523, 'Delete reinforcement', '');
