-- Demo archive: the message of a fan whose duty point lacks the pressure drop of a section.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 104141, 'La perdita di carico della sezione %1 (%2) non è calcolabile: il punto di lavoro del ventilatore non è valido finché quella sezione non è completa.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 104141, 'The pressure drop of section %1 (%2) cannot be computed: the fan''s duty point is not valid until that section is complete.', '');
