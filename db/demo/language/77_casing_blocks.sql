-- Texts of the base-frame and technical-compartment blocks of the unit costing.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (80, 155341, 'le ore di montaggio del vano tecnico non si possono leggere (tabella [PLENUM])', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (80, 155341, 'the assembly hours of the technical compartment cannot be read (table [PLENUM])', '');
