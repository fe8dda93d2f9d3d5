-- Demo texts: what the printed offer tells of a unit's production sheet it could not make or save.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 216000, 'Il disegno di produzione della macchina %1 non è stato fatto: %2', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 216001, 'Il disegno di produzione della macchina %1 non è stato salvato come %2: %3', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 216002, 'non si può creare la cartella', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 216003, 'non si può scrivere il file', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 216000, 'The production sheet of unit %1 could not be made: %2', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 216001, 'The production sheet of unit %1 could not be saved as %2: %3', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 216002, 'the folder cannot be made', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 216003, 'the file cannot be written', '');
