-- Demo archive: texts of the customer's sale figures in the printed offer. Demo data.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 175500, 'Struttura, pannellatura, basamento, imballo e montaggio');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 175500, 'Casing, panels, base frame, packing and assembly');
