-- The refusals of a mixing-box damper set by hand (shown by the damper sizes dialog).
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 212000, 'La serranda non appartiene alla camera di miscela.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 212000, 'The damper is not one of the mixing box''s.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 212001, 'L''apertura della serranda non si può dimensionare.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 212001, 'The damper''s opening cannot be sized.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 212002, 'Una serranda richiede un numero e due misure maggiori di 0.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 212002, 'A damper needs a count and two sizes above 0.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 212003, 'Una serranda di %1 x %2 mm non entra nella sua apertura di %3 x %4 mm.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 212003, 'A damper of %1 x %2 mm does not fit its opening of %3 x %4 mm.', '');
