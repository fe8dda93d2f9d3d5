-- Demo archive: the names of the inputs a coil's rating stands on, as its message names the one
-- that changed since it was rated, in both languages (group 3, interface messages).
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 197000, 'Temperatura dell''aria in ingresso', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 197000, 'Inlet air temperature', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 197001, 'Umidità dell''aria in ingresso', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 197001, 'Inlet air humidity', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 197002, 'Valore richiesto', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 197002, 'Required value', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 197003, 'Tipo di valore richiesto', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 197003, 'Kind of required value', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 197004, 'Temperatura del liquido in ingresso', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 197004, 'Liquid inlet temperature', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 197005, 'Temperatura del liquido in uscita', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 197005, 'Liquid outlet temperature', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 197006, 'Temperatura dell''aria in ingresso alla batteria accoppiata', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 197006, 'Inlet air temperature of the paired coil', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 197007, 'Umidità dell''aria in ingresso alla batteria accoppiata', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 197007, 'Inlet air humidity of the paired coil', '');
