-- Demo archive: a recovery or humidifier selection that no longer holds after a change of the
-- unit's size, and a summer check the chosen exchanger holds no figures for.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 14702, 'La grandezza della macchina è cambiata: il recuperatore (V1) non è più offerto nella nuova sezione; calcolare e scegliere di nuovo il recuperatore.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 14702, 'The unit size changed: the exchanger (V1) is no longer offered in the new casing; calculate and choose the exchanger again.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 14703, 'Verifica estiva non calcolata per il recuperatore scelto: premere Calcola e Applica.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 14703, 'The summer check is not rated for the chosen exchanger: press Calculate and Apply.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 14704, 'Le dimensioni della sezione sono cambiate dopo la scelta delle lance: dimensionare di nuovo l''umidificatore.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 14704, 'The section''s dimensions changed after the lances were chosen: size the humidifier again.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 14705, 'La soluzione memorizzata del recuperatore ha un valore fuori dai limiti del catalogo ((V1)): calcolare e scegliere di nuovo il recuperatore.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 14705, 'The stored exchanger solution holds a figure outside the catalogue''s range ((V1)): calculate and choose the exchanger again.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 14706, 'lato aria esterna', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 14706, 'outdoor-air side', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 14707, 'lato espulsione', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 14707, 'exhaust side', '');
