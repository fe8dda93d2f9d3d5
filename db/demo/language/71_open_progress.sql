-- Demo archive: texts of the wait dialog shown while a unit is opened.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 12700, 'Apertura offerta');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 25040, 'Caricamento macchina');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 12700, 'Opening offer');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 25040, 'Loading unit');
