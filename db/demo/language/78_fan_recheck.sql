-- Demo archive: the status text naming the fans to choose again after a recalculation.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 71030, 'Il punto di lavoro è cambiato: selezionare di nuovo il ventilatore in posizione %1');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 71030, 'The duty point has changed: choose the fan in position %1 again');
