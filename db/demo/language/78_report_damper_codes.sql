-- Demo archive: the damper material line of the printed offer (by the unit's damper material and,
-- for the two galvanised-steel dampers, its variant). Demo data.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 166000, 'Serrande in acciaio zincato');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 166001, 'Serrande in acciaio zincato, variante 1');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 166002, 'Serrande in acciaio zincato, variante 2');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 166010, 'Serrande in alluminio');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 166020, 'Serrande in alluminio a profilo alare con guarnizione');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 166030, 'Serrande in acciaio zincato con ruote dentate');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 166031, 'Serrande in acciaio zincato con ruote dentate, variante 1');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 166032, 'Serrande in acciaio zincato con ruote dentate, variante 2');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 166040, 'Serrande in alluminio con ruote dentate');

INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 166000, 'Galvanised steel dampers');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 166001, 'Galvanised steel dampers, variant 1');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 166002, 'Galvanised steel dampers, variant 2');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 166010, 'Aluminium dampers');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 166020, 'Aluminium dampers with aerofoil blades and seals');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 166030, 'Galvanised steel dampers with gear wheels');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 166031, 'Galvanised steel dampers with gear wheels, variant 1');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 166032, 'Galvanised steel dampers with gear wheels, variant 2');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 166040, 'Aluminium dampers with gear wheels');

-- Labels of the damper line and of the heat recovery's air ratio in the certification block.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169457, 'Serrande');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169478, 'Rapporto d''aria del recuperatore (%)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169457, 'Dampers');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169478, 'Air ratio of the heat recovery (%)');
