-- Demo texts: the fan chart dialog of a fan section and its printed data sheet.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (40, 13250, 'Diagramma del ventilatore');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (40, 13250, 'Fan chart');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (40, 27280, 'Esporta in PDF');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (40, 27280, 'Export to PDF');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195123, 'Diagramma del ventilatore...');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195123, 'Fan chart...');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195124, 'Impossibile aprire la lingua di stampa %1.');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195124, 'The print language %1 cannot be opened.');
