-- Demo archive: texts of the panes, menus and lists that were written in one language only,
-- and of the start sheet's flow check.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195100, 'Proprietà');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195101, 'Valore');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195102, 'Sposta in cima');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195103, 'Sposta in fondo');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195104, 'PANNELLI');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195105, 'REMOTO');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195106, 'Annulla');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195107, 'Inserire una portata maggiore di zero.');

INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195100, 'Property');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195101, 'Value');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195102, 'Move on top');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195103, 'Move bottom');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195104, 'PANEL');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195105, 'REMOTE');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195106, 'Cancel');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (72, 195107, 'Enter an air flow greater than zero.');

-- The page number of a printed page ($p the page, $n the page count).
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 195110, 'Pagina $p/$n');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 195110, 'Page $p/$n');
