-- Demo archive: the names of the inputs a chosen fan's duty point and a steam humidifier's lances stand
-- on, as the message names the one that changed since the choice, in both languages (group 3).
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 210000, 'La perdita di carico interna delle sezioni sul percorso dell''aria', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 210000, 'The internal pressure drop of the sections on its air path', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 210001, 'La pressione statica utile', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 210001, 'The useful static pressure', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 210002, 'La pressione aggiuntiva', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 210002, 'The extra pressure allowance', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 210003, 'La pressione dell''aria alla quota della macchina', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 210003, 'The air pressure at the unit''s altitude', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 210004, 'La temperatura dell''aria del ventilatore', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 210004, 'The fan''s air temperature', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 210005, 'La pressione totale per cui è scelto il ventilatore', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 210005, 'The whole pressure the fan is chosen for', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 210006, 'Le lance adatte alla sezione', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 210006, 'The lances the section takes', '');
