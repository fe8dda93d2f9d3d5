-- Demo archive: the status bar's idle text.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 57345, 'Pronto');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 57345, 'Ready');
