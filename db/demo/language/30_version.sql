-- Texts of the version dialog (database and library versions, offers-database update).
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (4001, 4001100, 'Elemento', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (4001, 4001150, 'Versione attesa', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (4001, 4001200, 'Versione trovata', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (4001, 4001300, 'L''archivio delle offerte non è alla versione del programma: premere "Update Database" per aggiornarlo.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (4001, 4001400, 'Aggiornamento dell''archivio delle offerte in corso...', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (4001, 4001500, 'Questo programma non può aggiornare l''archivio delle offerte alla sua versione. Chiudere il programma e installare una versione adatta all''archivio.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (4001, 400160, 'Impossibile aggiornare l''archivio delle offerte: chiudere il programma.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (4001, 4001700, 'Aggiornamento non riuscito: l''archivio delle offerte non è stato modificato. Chiudere il programma.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (4001, 4001800, 'Impossibile aprire la copia di riferimento dell''archivio delle offerte: chiudere il programma.', '');

INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (4001, 4001100, 'Item', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (4001, 4001150, 'Expected version', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (4001, 4001200, 'Found version', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (4001, 4001300, 'The offers database is not at the program''s version: press "Update Database" to update it.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (4001, 4001400, 'Updating the offers database...', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (4001, 4001500, 'This program cannot bring the offers database to its version. Close the program and install a release that matches the database.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (4001, 400160, 'The offers database cannot be updated: close the program.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (4001, 4001700, 'The update failed: the offers database was left unchanged. Close the program.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (4001, 4001800, 'The reference copy of the offers database cannot be opened: close the program.', '');
