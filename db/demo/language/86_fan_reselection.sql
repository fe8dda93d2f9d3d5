-- The fans the light recalculation chose again for their new duty point.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 71031, 'Il punto di lavoro è cambiato: il ventilatore in posizione %1 è stato selezionato di nuovo');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 71031, 'The duty point has changed: the fan in position %1 has been chosen again');
